#pragma once
// Deterministic noise for the painted scene: the same numbers on every machine and
// compiler, so the picture can be made again exactly.
#include <cstdint>

namespace scene {

// A well-mixed 32-bit hash of `value`.
constexpr std::uint32_t MixBits(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

// A number in [0, 1) fixed by the lattice point (x, y) and `seed`.
float LatticeHash(int x, int y, int seed);

// Smooth value noise in [0, 1): lattice hashes blended with a smoothstep.
float ValueNoise(float x, float y, int seed);

// Fractal sum of `octaves` layers of value noise, each of double frequency and half
// weight, scaled back into [0, 1).
float FractalNoise(float x, float y, int octaves, int seed);

// Hermite smoothstep: 0 at or below `edge0`, 1 at or above `edge1`.
float SmoothStep(float edge0, float edge1, float value);

}  // namespace scene
