#include <algorithm>
#include <array>
#include <cmath>

#include "scene_layers.h"
#include "scene_layout.h"
#include "scene_noise.h"

namespace scene {

namespace {

struct BandStop {
    float y;
    Rgb colour;
};

// The planet's bands from its north down to the horizon. The planet's axis stands
// upright, so a band is a row of the picture. The north, where the hint texts lie
// (y 80 to 230), is a dark rusty hood with narrow lighter zones between the text rows;
// the orange zones and belts are south of it.
constexpr std::array kBands{
    BandStop{58, {0.30F, 0.11F, 0.05F}},  BandStop{96, {0.26F, 0.09F, 0.04F}},
    BandStop{110, {0.42F, 0.17F, 0.07F}}, BandStop{118, {0.25F, 0.09F, 0.04F}},
    BandStop{142, {0.27F, 0.10F, 0.045F}}, BandStop{150, {0.45F, 0.19F, 0.07F}},
    BandStop{158, {0.26F, 0.095F, 0.04F}}, BandStop{228, {0.30F, 0.11F, 0.05F}},
    BandStop{240, {0.70F, 0.36F, 0.12F}}, BandStop{262, {0.90F, 0.54F, 0.20F}},
    BandStop{286, {0.86F, 0.50F, 0.18F}}, BandStop{298, {0.58F, 0.25F, 0.08F}},
    BandStop{312, {0.97F, 0.66F, 0.28F}}, BandStop{334, {0.93F, 0.60F, 0.24F}},
    BandStop{346, {0.66F, 0.29F, 0.09F}}, BandStop{360, {0.95F, 0.57F, 0.21F}},
    BandStop{384, {0.99F, 0.69F, 0.31F}}, BandStop{396, {0.62F, 0.26F, 0.08F}},
    BandStop{410, {0.80F, 0.42F, 0.14F}}, BandStop{430, {1.00F, 0.72F, 0.34F}},
    BandStop{450, {0.96F, 0.64F, 0.27F}},
};

Rgb BandColour(float y) {
    if (y <= kBands.front().y) {
        return kBands.front().colour;
    }
    for (std::size_t i = 1; i < kBands.size(); ++i) {
        if (y < kBands[i].y) {
            const float t = SmoothStep(kBands[i - 1].y, kBands[i].y, y);
            return Mix(kBands[i - 1].colour, kBands[i].colour, t);
        }
    }
    return kBands.back().colour;
}

}  // namespace

void PaintPlanet(Canvas& canvas) {
    const auto cx = static_cast<float>(kPlanetCentre.x());
    const auto cy = static_cast<float>(kPlanetCentre.y());
    const float r = kPlanetRadius;
    // Light from the star's side and from behind the planet: a wide lit crescent on the
    // left, the terminator near x 700 at the equator.
    const float lx = -0.92F;
    const float ly = -0.12F;
    const float lz = -0.37F;
    const int bottom = static_cast<int>(kHorizonY) + 6;
    for (int y = static_cast<int>(cy - r) - 1; y < bottom; ++y) {
        for (int x = static_cast<int>(cx - r) - 1; x < canvas.Width(); ++x) {
            const float dx = static_cast<float>(x) - cx;
            const float dy = static_cast<float>(y) - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float coverage = std::clamp(r - d + 0.5F, 0.0F, 1.0F);
            if (coverage <= 0 || y < 0) {
                continue;
            }
            const float nx = dx / r;
            const float ny = dy / r;
            const float nz = std::sqrt(std::max(0.0F, 1.0F - nx * nx - ny * ny));
            // Bands drift with the planet's winds: rows bend a little along the turbulence.
            const float fx = static_cast<float>(x);
            const float fy = static_cast<float>(y);
            const float swirl = 3.5F * (FractalNoise(fx / 70.0F, fy / 18.0F, 4, 71) - 0.5F) +
                                1.5F * std::sin(fx / 23.0F + fy / 9.0F);
            const float fine = 0.86F + 0.24F * FractalNoise(fx / 9.0F, fy / 3.0F, 3, 83);
            Rgb band = BandColour(fy + swirl) * fine;
            // An oval storm in the bright southern zone, with a pale collar round it.
            const float sx = (fx - 590.0F) / 26.0F;
            const float sy = (fy - 326.0F + 0.4F * swirl) / 10.0F;
            const float storm = sx * sx + sy * sy;
            if (storm < 1.6F) {
                const float collar = SmoothStep(0.8F, 1.05F, storm) * (1.0F - SmoothStep(1.15F, 1.6F, storm));
                const float eye = 1.0F - SmoothStep(0.55F, 1.0F, storm);
                const float spiral = 0.85F + 0.3F * FractalNoise(sx * 2.0F + sy * 1.5F + 9.0F, sy * 3.0F - sx, 3, 89);
                band = Mix(band, Rgb{0.74F, 0.27F, 0.09F} * spiral, eye);
                band = Mix(band, Rgb{1.0F, 0.82F, 0.52F}, 0.35F * collar);
            }
            const float diffuse = std::max(0.0F, nx * lx + ny * ly + nz * lz);
            const float lit = std::pow(diffuse, 0.65F);
            const float terminator = SmoothStep(-0.02F, 0.12F, nx * lx + ny * ly + nz * lz);
            // Sunlit haze along the lit limb, a dim reddish glow on the night side.
            const float rim = std::pow(1.0F - nz, 4.0F) * std::max(0.0F, -nx);
            Rgb c = band * (0.05F + 1.0F * lit * terminator);
            c = c + Rgb{1.0F, 0.55F, 0.22F} * (0.35F * rim * terminator);
            c = c + Rgb{0.06F, 0.012F, 0.008F} * (1.0F - terminator);
            canvas.At(x, y) = Mix(canvas.At(x, y), c, coverage);
        }
    }
}

}  // namespace scene
