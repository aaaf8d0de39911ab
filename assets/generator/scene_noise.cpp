/*
 * Builds noise in three steps: a hash gives each lattice point a fixed number, value noise blends
 * the four numbers around a position, and fractal noise sums that at rising frequencies. Nothing
 * is stored between calls, so equal arguments give equal results in any order.
 */
#include "scene_noise.h"

#include <algorithm>
#include <cmath>

namespace scene {

float LatticeHash(int x, int y, int seed) {
    const std::uint32_t h = MixBits(static_cast<std::uint32_t>(x) * 73856093U ^
                                    MixBits(static_cast<std::uint32_t>(y) * 19349663U ^
                                            static_cast<std::uint32_t>(seed) * 83492791U));
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is
    // 16777215/16777216 and never rounds up to 1.
    return static_cast<float>(h >> 8) / 16777216.0F;
}

float ValueNoise(float x, float y, int seed) {
    // Floor, not a plain cast, so negative positions work: -0.3 gives lattice point -1 and
    // fraction 0.7.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = SmoothStep(0.0F, 1.0F, x - fx);
    const float ty = SmoothStep(0.0F, 1.0F, y - fy);
    const float top = LatticeHash(ix, iy, seed) * (1 - tx) + LatticeHash(ix + 1, iy, seed) * tx;
    const float bottom =
        LatticeHash(ix, iy + 1, seed) * (1 - tx) + LatticeHash(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

float FractalNoise(float x, float y, int octaves, int seed) {
    float sum = 0;
    float weight = 0.5F;
    float total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed so the layers do not repeat one pattern. `octaves` must be
        // at least 1, or the final division is 0 by 0.
        sum += weight * ValueNoise(x, y, seed + 101 * i);
        total += weight;
        x *= 2.0F;
        y *= 2.0F;
        weight *= 0.5F;
    }
    return sum / total;
}

float SmoothStep(float edge0, float edge1, float value) {
    const float t = std::clamp((value - edge0) / (edge1 - edge0), 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

}  // namespace scene
