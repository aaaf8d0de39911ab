#include <algorithm>
#include <cmath>
#include <vector>

#include "scene_layers.h"
#include "scene_layout.h"
#include "scene_noise.h"

namespace scene {

namespace {

// How strongly the horizon haze covers the ground on row y (0 to 1): fully down to the
// end of the horizon band, slowly less behind the second solution line, then quickly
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
    float u = (x - rock.x) / rock.a;
    float v = (y - rock.y) / rock.b;
    if (u * u + v * v > 2.0F) {
        return -1.0F;
    }
    // A lumpy outline: the radius wanders with the direction, flatter on top.
    const float angle = std::atan2(v, u);
    const float lumps = 0.82F + 0.3F * ValueNoise(angle * 1.6F + 10.0F, rock.x, 151) +
                        0.08F * ValueNoise(angle * 6.0F + 10.0F, rock.y, 157);
    u /= lumps;
    v /= lumps * (v < 0 ? 0.85F : 1.0F);
    const float d2 = u * u + v * v;
    if (d2 >= 1.0F || v > 0.6F) {
        return -1.0F;  // outside, or the buried lower part
    }
    const float w = std::sqrt(1.0F - d2);
    // Facets: the surface normal tilts with a coarse noise, so the rock looks chipped.
    const float facet = ValueNoise(u * 2.2F + rock.x, v * 2.2F + rock.y, 163) - 0.5F;
    return std::clamp(-0.55F * u - 0.7F * v + 0.45F * w + 0.5F * facet, 0.0F, 1.0F);
}

}  // namespace

float HorizonAt(float x) {
    return kHorizonY + 1.6F * std::sin(x / 47.0F) + 2.4F * (FractalNoise(x / 60.0F, 3.0F, 3, 97) - 0.5F);
}

void PaintGround(Canvas& canvas) {
    constexpr Rgb kHazeWhite{1.0F, 0.97F, 0.86F};
    constexpr Rgb kHazeGold{1.0F, 0.90F, 0.70F};
    constexpr Rgb kGround{0.52F, 0.20F, 0.06F};
    constexpr Rgb kRockLit{0.64F, 0.29F, 0.085F};
    constexpr Rgb kRockDark{0.20F, 0.06F, 0.02F};
    constexpr Rgb kDune{0.96F, 0.80F, 0.58F};

    // The boulders, from far (small, near the haze) to near (large, at the bottom).
    std::vector<Rock> rocks;
    for (int i = 0; i < 90; ++i) {
        const float depth = LatticeHash(i, 1, 131);
        const float y = 500.0F + 110.0F * depth * depth;
        const float size = LatticeHash(i, 2, 131);
        const float a = 2.0F + (y - kHorizonY) * 0.28F * (0.15F + size * size * size * 1.4F);
        rocks.push_back({static_cast<float>(kWidth) * LatticeHash(i, 3, 131), y, a, a * (0.45F + 0.2F * LatticeHash(i, 4, 131))});
    }
    std::sort(rocks.begin(), rocks.end(), [](const Rock& p, const Rock& q) { return p.y < q.y; });

    for (int x = 0; x < canvas.Width(); ++x) {
        const auto fx = static_cast<float>(x);
        const float horizon = HorizonAt(fx);
        for (int y = 0; y < canvas.Height(); ++y) {
            const auto fy = static_cast<float>(y);
            Rgb& pixel = canvas.At(x, y);
            if (fy < horizon + 1.0F) {
                // The bright sky just over the horizon: a tight white rim and a softer
                // warm glow that is gone before "Решение:" (down to y 436).
                const float above = std::max(0.0F, horizon - fy);
                pixel = Mix(pixel, kHazeWhite, 0.92F * std::exp(-above / 3.0F));
                pixel = Mix(pixel, Rgb{1.0F, 0.58F, 0.32F}, 0.55F * std::exp(-above / 5.0F));
                if (fy < horizon - 1.0F) {
                    continue;
                }
            }
            const float coverage = std::clamp(fy - horizon + 1.0F, 0.0F, 1.0F);
            // Ground texture in perspective: finer towards the horizon.
            const float depth = fy - horizon + 6.0F;
            const float u = (fx - 400.0F) / depth * 5.0F;
            const float v = 260.0F / depth;
            const float grain = FractalNoise(u / 6.0F, v, 5, 109);
            const float pebbles = FractalNoise(fx / 5.0F, fy / 2.5F, 2, 113);
            Rgb ground = kGround * (0.68F + 0.5F * grain) * (0.9F + 0.2F * pebbles);
            // Dark cracks where the grain noise crosses its middle.
            const float crack = std::abs(FractalNoise(u / 3.0F + 7.0F, v * 0.7F, 4, 167) - 0.5F);
            ground = ground * (0.72F + 0.28F * SmoothStep(0.0F, 0.025F, crack));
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
            Rgb hazeColour = Mix(kHazeWhite, kHazeGold, SmoothStep(horizon, kHazeBrightEnd, fy));
            // Far dunes and streaks of dust in the haze, pale enough for the green text.
            const float dune = SmoothStep(0.45F, 0.75F, FractalNoise(fx / 90.0F, (fy - horizon) / 9.0F, 4, 173));
            const float streak = FractalNoise(fx / 160.0F, fy / 2.2F, 3, 179);
            hazeColour = Mix(hazeColour, kDune, 0.45F * dune * SmoothStep(horizon + 4.0F, kHazeFullEnd + 10.0F, fy));
            hazeColour = hazeColour * (0.985F + 0.03F * streak);
            const Rgb c = Mix(ground, hazeColour, haze * (0.97F + 0.03F * grain));
            pixel = Mix(pixel, c, coverage);
        }
    }
}

}  // namespace scene
