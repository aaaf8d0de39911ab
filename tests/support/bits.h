#pragma once
// Floating values compared by their bits, never with a tolerance.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <ostream>

struct DoubleBits {
    std::uint64_t bits;
    bool operator==(const DoubleBits&) const = default;
};
inline DoubleBits BitsOf(double x) { return {std::bit_cast<std::uint64_t>(x)}; }
inline std::ostream& operator<<(std::ostream& os, const DoubleBits& b) {
    return os << std::hexfloat << std::bit_cast<double>(b.bits) << std::defaultfloat;
}

// The 80 significant bits of an extended value (the rest of its storage is padding).
struct ExtendedBits {
    std::array<unsigned char, 10> bytes;
    long double value;
    bool operator==(const ExtendedBits& o) const { return bytes == o.bytes; }
};
inline ExtendedBits BitsOf(long double x) {
    ExtendedBits b{};
    std::memcpy(b.bytes.data(), &x, b.bytes.size());
    b.value = x;
    return b;
}
inline std::ostream& operator<<(std::ostream& os, const ExtendedBits& b) {
    return os << std::hexfloat << b.value << std::defaultfloat;
}
