/*
 * Paints the sky and its lights straight into the shared canvas. PaintSky overwrites every pixel
 * and so must run first; the star functions then add light to what is there, and the moon is mixed
 * over it. Sums may pass 1, since channels are clamped only when the canvas becomes an image. The
 * bright star and the moon use fixed pixel ranges, which the canvas must be large enough to hold.
 */
#include <algorithm>
#include <cmath>

#include "scene_layers.h"
#include "scene_layout.h"
#include "scene_noise.h"

namespace scene {

void PaintSky(Canvas& canvas) {
    constexpr Rgb kTop{0.025F, 0.004F, 0.012F};
    constexpr Rgb kLow{0.16F, 0.035F, 0.025F};
    constexpr Rgb kNebula{0.34F, 0.075F, 0.03F};
    constexpr Rgb kNebulaCore{0.45F, 0.16F, 0.05F};
    constexpr Rgb kHorizonGlow{0.30F, 0.09F, 0.025F};
    for (int y = 0; y < canvas.Height(); ++y) {
        // The power keeps the dark top colour far down: halfway to the horizon t is about 0.31,
        // not 0.5. From the horizon on, t stays 1.
        const float t = std::pow(std::min(1.0F, static_cast<float>(y) / kHorizonY), 1.7F);
        // The title runs along the top: keep the nebulae out of its band.
        const float titleFade = SmoothStep(28.0F, 80.0F, static_cast<float>(y));
        for (int x = 0; x < canvas.Width(); ++x) {
            const auto fx = static_cast<float>(x);
            const auto fy = static_cast<float>(y);
            // A slanting drift of cloud, stretched along the diagonal.
            const float u = (fx * 0.8F + fy * 0.6F) / 230.0F;
            // u runs along the slant and v across it. The larger divisor for u makes the clouds
            // nearly twice as long as they are wide.
            const float v = (fy * 0.8F - fx * 0.6F) / 120.0F;
            // Noise up to 0.40 leaves clear sky and 0.78 or more gives full cloud, so the clouds
            // stand apart instead of veiling everything.
            const float cloud = SmoothStep(0.40F, 0.78F, FractalNoise(u, v, 5, 11));
            const float detail = FractalNoise(fx / 55.0F, fy / 40.0F, 4, 23);
            const float core = SmoothStep(0.62F, 0.9F, FractalNoise(u * 1.7F + 3, v * 1.7F, 4, 37));
            Rgb c = Mix(kTop, kLow, t);
            // The finer noise varies the cloud's strength between 0.45 and 1.2.
            c = c + kNebula * (cloud * (0.45F + 0.75F * detail) * titleFade);
            // Multiplying by `cloud` keeps the bright cores inside the clouds.
            c = c + kNebulaCore * (core * cloud * 0.55F * titleFade);
            // Full strength at the horizon, about 0.37 of it 70 pixels higher. Below the horizon
            // the exponent is positive and the glow goes on growing.
            c = c + kHorizonGlow * std::exp(-(kHorizonY - fy) / 70.0F);
            canvas.At(x, y) = c;
        }
    }
}

void AddStarField(Canvas& canvas) {
    // Leaves out the outermost pixels, because each star also writes to its four neighbours.
    for (int y = 1; y + 1 < canvas.Height(); ++y) {
        for (int x = 1; x + 1 < canvas.Width(); ++x) {
            const float h = LatticeHash(x, y, 5);
            // About 16 pixels in 10000 pass, some 760 stars on a 799 x 600 canvas. Seeds 5, 6 and
            // 7 keep place, brightness and tint independent of each other.
            if (h > 0.0016F) {
                continue;
            }
            const float brightness = 0.25F + 0.55F * LatticeHash(x, y, 6);
            const float tint = LatticeHash(x, y, 7);
            // Roughly 30 % of the stars are orange, 50 % cream and 20 % bluish.
            const Rgb colour = tint < 0.3F   ? Rgb{1.0F, 0.75F, 0.55F}
                               : tint < 0.8F ? Rgb{1.0F, 0.92F, 0.85F}
                                             : Rgb{0.8F, 0.85F, 1.0F};
            canvas.At(x, y) = canvas.At(x, y) + colour * brightness;
            const Rgb halo = colour * (brightness * 0.18F);
            canvas.At(x - 1, y) = canvas.At(x - 1, y) + halo;
            canvas.At(x + 1, y) = canvas.At(x + 1, y) + halo;
            canvas.At(x, y - 1) = canvas.At(x, y - 1) + halo;
            canvas.At(x, y + 1) = canvas.At(x, y + 1) + halo;
        }
    }
}

void AddBrightStar(Canvas& canvas) {
    constexpr Rgb kCore{1.0F, 1.0F, 1.0F};
    constexpr Rgb kInner{1.0F, 0.88F, 0.62F};
    constexpr Rgb kHalo{1.0F, 0.42F, 0.12F};
    const auto cx = static_cast<float>(kStarCentre.x());
    const auto cy = static_cast<float>(kStarCentre.y());
    for (int y = 0; y < 200; ++y) {
        for (int x = 20; x < 320; ++x) {
            const float dx = static_cast<float>(x) - cx;
            const float dy = static_cast<float>(y) - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The rays: a long horizontal one and short vertical and diagonal ones, kept
            // short downwards where the first given quantity is written.
            const float horizontal = std::exp(-std::abs(dy) / 0.8F) * std::exp(-std::abs(dx) / 16.0F);
            // Each ray is a product of two falloffs, a steep one across and a slow one along. One
            // pixel off its axis a ray has dropped to about 0.29.
            const float vertical = std::exp(-std::abs(dx) / 0.8F) * std::exp(-std::abs(dy) / 4.5F);
            // The difference of |dx| and |dy| is zero on both diagonals, so this one term draws
            // all four arms.
            const float diagonal = std::exp(-std::abs(std::abs(dx) - std::abs(dy)) / 0.9F) *
                                   std::exp(-d / 5.0F) * 0.5F;
            // Added at 1.8 times, the core alone is above 1 out to about 2.6 pixels, which makes a
            // solid white disc rather than a single bright point.
            const float core = std::exp(-(d / 3.4F) * (d / 3.4F));
            const float inner = std::exp(-d / 4.2F);
            // Three falloffs together give a tight glow with a long faint tail, which one
            // exponential could not.
            const float halo = std::exp(-d / 14.0F) * 0.34F + std::exp(-d / 38.0F) * 0.2F +
                               std::exp(-d / 90.0F) * 0.07F;
            // Below the star the glow gives way faster: the first given quantity is written there.
            const float below = dy > 0 ? std::exp(-dy / 14.0F) : 1.0F;
            Rgb c = canvas.At(x, y);
            c = c + kCore * (1.8F * core) +
                kInner * (0.85F * inner + 0.8F * horizontal + 0.5F * vertical + diagonal);
            // Above the star the halo is whole. Below it the factor sinks towards 0.35: 28 pixels
            // down it is about 0.44.
            c = c + kHalo * (halo * (0.35F + 0.65F * below));
            canvas.At(x, y) = c;
        }
    }
}

void PaintMoon(Canvas& canvas) {
    const auto cx = static_cast<float>(kMoonCentre.x());
    const auto cy = static_cast<float>(kMoonCentre.y());
    constexpr Rgb kSurface{0.86F, 0.74F, 0.62F};
    constexpr Rgb kNight{0.05F, 0.025F, 0.025F};
    // Two pixels beyond the radius leave room for the soft edge.
    const int r = static_cast<int>(kMoonRadius) + 2;
    for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y) {
        for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
            const float nx = (static_cast<float>(x) - cx) / kMoonRadius;
            const float ny = (static_cast<float>(y) - cy) / kMoonRadius;
            const float d = std::sqrt(nx * nx + ny * ny);
            // A soft edge one pixel wide: coverage is 0.5 on the limb, 1 half a pixel inside it
            // and 0 half a pixel outside.
            const float coverage = std::clamp((1.0F - d) * kMoonRadius + 0.5F, 0.0F, 1.0F);
            if (coverage <= 0) {
                continue;
            }
            // The sphere's height towards the viewer. Edge pixels just outside the limb would give
            // a negative root, hence the lower bound of 0.
            const float nz = std::sqrt(std::max(0.0F, 1.0F - nx * nx - ny * ny));
            // Light from the left, a little from below: the terminator runs down the middle.
            const float light = std::max(0.0F, -nx * 0.99F + ny * 0.1F);
            // The lit side turns fully bright soon after the terminator, then dims towards the
            // limb, where nz is 0 and the factor falls to 0.55.
            const float lit = SmoothStep(0.0F, 0.35F, light) * (0.55F + 0.45F * nz);
            const float craters = 0.72F + 0.4F * FractalNoise(nx * 2.5F + 4, ny * 2.5F, 4, 61);
            const Rgb moon = Mix(kNight, kSurface * craters, lit);
            // The night side is mixed in as well, so it hides the stars behind it.
            canvas.At(x, y) = Mix(canvas.At(x, y), moon, coverage);
        }
    }
}

}  // namespace scene
