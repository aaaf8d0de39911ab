#pragma once
// Floating values compared by their bits, never with a tolerance.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <ostream>

#include "extended.h"

struct DoubleBits {
    std::uint64_t bits;
    bool operator==(const DoubleBits&) const = default;
};
inline DoubleBits BitsOf(double x) { return {std::bit_cast<std::uint64_t>(x)}; }
// Written as the 16 hexadecimal digits of its bits, which every C++ library
// writes alike (their hexadecimal floats differ for subnormals).
inline std::ostream& operator<<(std::ostream& os, const DoubleBits& b) {
    const char fill = os.fill('0');
    os << "0x" << std::hex << std::setw(16) << b.bits << std::dec;
    os.fill(fill);
    return os;
}

// The 80 significant bits of an extended value: its significand, then sign and
// biased exponent (the rest of a long double's storage is padding).
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t sign_exponent;
    bool operator==(const ExtendedBits&) const = default;
};

// The 80 bits of an x87 long double, and the long double of 80 bits; only
// where long double is the x87 format.
inline ExtendedBits X87Bits(long double x) {
    ExtendedBits b{};
    std::memcpy(&b.significand, &x, sizeof b.significand);
    std::memcpy(&b.sign_exponent, reinterpret_cast<const char*>(&x) + sizeof b.significand,
                sizeof b.sign_exponent);
    return b;
}
inline long double X87FromBits(ExtendedBits b) {
    long double x = 0;
    std::memcpy(&x, &b.significand, sizeof b.significand);
    std::memcpy(reinterpret_cast<char*>(&x) + sizeof b.significand, &b.sign_exponent, sizeof b.sign_exponent);
    return x;
}

inline ExtendedBits BitsOf(Extended x) {
#if PLANET_SOFT_EXTENDED
    return {x.Significand(), x.SignExponent()};
#else
    return X87Bits(x);
#endif
}
#if PLANET_SOFT_EXTENDED
// A long double literal is read as the extended value it stands for.
inline ExtendedBits BitsOf(long double x) { return BitsOf(Extended(x)); }
#endif
inline std::ostream& operator<<(std::ostream& os, const ExtendedBits& b) {
    return os << std::hex << "{sign and exponent 0x" << b.sign_exponent << ", significand 0x"
              << b.significand << "}" << std::dec;
}

