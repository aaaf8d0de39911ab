#include <algorithm>
#include <cmath>
#include <vector>

#include "scene_layers.h"
#include "scene_layout.h"
#include "scene_noise.h"

namespace scene {

namespace {

// How bright the horizon haze is `depth` pixels below the horizon line: full to the
// end of the horizon band, slowly fading behind the second solution line, then quickly
// gone, leaving the darker near ground for the light-green texts.
float HazeAt(float y) {
    if (y < kHazeFullEnd) {
        return 1.0F;
    }
    if (y < kHazeBrightEnd) {
        return 1.0F - 0.12F * (y - kHazeFullEnd) / (kHazeBrightEnd - kHazeFullEnd);
    }
    return 0.88F * (1.0F - SmoothStep(kHazeBrightEnd, kHazeEnd, y));
}

// One boulder of the foreground: an ellipse lit from the upper left.
struct Rock {
    float x;
    float y;
    float a;  // half width
    float b;  // half height
};

// Shade of the rock at (x, y): < 0 outside, otherwise 0 (unlit side) to 1 (lit top left).
float RockShade(const Rock& rock, float x, float y) {
    const float u = (x - rock.x) / rock.a;
    const float v = (y - rock.y) / rock.b;
    const float d2 = u * u + v * v;
    if (d2 >= 1.0F || v > 0.55F) {
        return -1.0F;  // outside, or the buried lower part
    }
    const float w = std::sqrt(1.0F - d2);
    return std::clamp(-0.55F * u - 0.65F * v + 0.5F * w, 0.0F, 1.0F);
}

}  // namespace

float HorizonAt(float x) {
    return kHorizonY + 1.6F * std::sin(x / 47.0F) + 2.4F * (FractalNoise(x / 60.0F, 3.0F, 3, 97) - 0.5F);
}

void PaintGround(Canvas& canvas) {
    constexpr Rgb kHazeWhite{1.0F, 0.97F, 0.86F};
    constexpr Rgb kHazeGold{1.0F, 0.90F, 0.70F};
    constexpr Rgb kGround{0.56F, 0.22F, 0.065F};
    constexpr Rgb kRockLit{0.66F, 0.30F, 0.09F};
    constexpr Rgb kRockDark{0.22F, 0.07F, 0.025F};

    // The boulders, from far (small, near the haze) to near (large, at the bottom).
    std::vector<Rock> rocks;
    for (int i = 0; i < 70; ++i) {
        const float depth = LatticeHash(i, 1, 131);
        const float y = 506.0F + 100.0F * depth * depth;
        const float a = 3.0F + (y - kHorizonY) * 0.22F * (0.5F + LatticeHash(i, 2, 131));
        rocks.push_back({static_cast<float>(kWidth) * LatticeHash(i, 3, 131), y, a, a * (0.45F + 0.2F * LatticeHash(i, 4, 131))});
    }
    std::sort(rocks.begin(), rocks.end(), [](const Rock& p, const Rock& q) { return p.y < q.y; });

    for (int x = 0; x < canvas.Width(); ++x) {
        const auto fx = static_cast<float>(x);
        const float horizon = HorizonAt(fx);
        for (int y = 0; y < canvas.Height(); ++y) {
            const auto fy = static_cast<float>(y);
            Rgb& pixel = canvas.At(x, y);
            if (fy < horizon - 1.0F) {
                // The bright sky just over the horizon.
                const float glow = std::exp(-(horizon - fy) / 3.2F);
                pixel = Mix(pixel, kHazeWhite, glow * 0.92F);
                continue;
            }
            const float coverage = std::clamp(fy - horizon + 1.0F, 0.0F, 1.0F);
            // Ground texture in perspective: finer towards the horizon.
            const float depth = fy - horizon + 6.0F;
            const float u = (fx - 400.0F) / depth * 5.0F;
            const float v = 260.0F / depth;
            const float grain = FractalNoise(u / 6.0F, v, 5, 109);
            const float pebbles = FractalNoise(fx / 5.0F, fy / 2.5F, 2, 113);
            Rgb ground = kGround * (0.68F + 0.5F * grain) * (0.9F + 0.2F * pebbles);
            // A shadowed band below each boulder and the boulder itself.
            for (const Rock& rock : rocks) {
                const float du = (fx - rock.x - rock.a * 0.5F) / (rock.a * 1.3F);
                const float dv = (fy - rock.y - rock.b * 0.35F) / (rock.b * 0.8F);
                if (du * du + dv * dv < 1.0F && fy > rock.y) {
                    ground = ground * 0.62F;
                }
                const float shade = RockShade(rock, fx, fy);
                if (shade >= 0) {
                    const float texture = 0.8F + 0.4F * FractalNoise(fx / 4.0F, fy / 4.0F, 3, 127);
                    ground = Mix(kRockDark, kRockLit, shade) * texture;
                }
            }
            const float haze = HazeAt(fy);
            const Rgb hazeColour = Mix(kHazeWhite, kHazeGold, SmoothStep(horizon, kHazeBrightEnd, fy));
            const Rgb c = Mix(ground, hazeColour, haze * (0.97F + 0.03F * grain));
            pixel = Mix(pixel, c, coverage);
        }
    }
}

}  // namespace scene
