#pragma once
// SoftExtended: the 80-bit extended format in software, for targets whose long
// double is another format. The value is held in the 80-bit layout itself (a
// 64-bit significand with explicit integer bit, then sign and a 15-bit biased
// exponent), so its bits are those the x87 unit would hold. Each operation
// rounds once to 64 bits within the format's exponent range, subnormals
// included, to nearest with ties to even; the backend is MPFR, on fixed-size
// numbers on the stack (no allocation per operation).
//
// Status flags are MPFR's: an invalid operation raises its NaN flag, a division
// of a finite non-zero value by zero its division-by-zero flag, a result beyond
// the range its overflow flag. A quiet NaN operand goes through without a flag,
// as on the x87 unit; a signaling one raises the NaN flag.
// MPFR's exponent range (thread-local, as its flags) is set to the format's by
// the type and left so; no other code of the program uses MPFR.
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

class SoftExtended {
public:
    // Positive zero.
    constexpr SoftExtended() = default;

    // Exact for every integer of magnitude below 2^64.
    template <std::integral T>
    constexpr SoftExtended(T v) {  // NOLINT(google-explicit-constructor): as a built-in type
        const bool negative = v < 0;
        std::uint64_t magnitude = static_cast<std::uint64_t>(v);
        if (negative) magnitude = ~magnitude + 1;
        if (magnitude == 0) {
            sign_exponent_ = negative ? kSignBit : 0;
            return;
        }
        const int shift = std::countl_zero(magnitude);
        significand_ = magnitude << shift;
        sign_exponent_ = static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kBias + 63 - shift));
    }

    // Exact: every double is an extended value.
    constexpr SoftExtended(double d) {  // NOLINT(google-explicit-constructor)
        const auto bits = std::bit_cast<std::uint64_t>(d);
        const std::uint16_t sign = (bits >> 63) != 0 ? kSignBit : 0;
        const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (exponent == 0x7ff) {  // infinity, or NaN with its payload kept, quieted
            significand_ = kIntegerBit | (fraction << 11) | (fraction != 0 ? kIntegerBit >> 1 : 0);
            sign_exponent_ = sign | kExponentMask;
        } else if (exponent == 0) {  // zero or subnormal: normal in extended
            if (fraction == 0) {
                sign_exponent_ = sign;
                return;
            }
            const int shift = std::countl_zero(fraction);
            significand_ = fraction << shift;
            sign_exponent_ = static_cast<std::uint16_t>(sign | (kBias - 1022 - 52 + 63 - shift));
        } else {
            significand_ = kIntegerBit | (fraction << 11);
            sign_exponent_ = static_cast<std::uint16_t>(sign | (exponent - 1023 + kBias));
        }
    }

    // The long double x rounded to extended, to nearest, ties to even: exact where
    // long double is the 80-bit format, a correct rounding where it is wider.
    // Meant for literals; a decimal literal is thus rounded twice where long
    // double is wider, and the program's constants are checked against a direct
    // rounding by the tests.
    constexpr SoftExtended(long double x);  // NOLINT(google-explicit-constructor)

    // The value with the given bits of the 80-bit layout.
    static constexpr SoftExtended FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
        SoftExtended v;
        v.sign_exponent_ = sign_exponent;
        v.significand_ = significand;
        return v;
    }
    constexpr std::uint16_t SignExponent() const { return sign_exponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // x rounded to double, to nearest, ties to even; beyond the double range an
    // infinity and the overflow flag.
    explicit operator double() const;
    // x truncated toward zero; requires 0 <= x < 2^64.
    explicit operator std::uint64_t() const;

    constexpr SoftExtended operator-() const { return FromBits(sign_exponent_ ^ kSignBit, significand_); }
    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    // Unordered when either is NaN; -0 equals +0.
    friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);
    friend bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }

    constexpr bool IsNan() const { return (sign_exponent_ & kExponentMask) == kExponentMask && (significand_ << 1) != 0; }
    constexpr bool IsInf() const { return (sign_exponent_ & kExponentMask) == kExponentMask && (significand_ << 1) == 0; }
    constexpr bool SignBit() const { return (sign_exponent_ & kSignBit) != 0; }

    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kExponentMask = 0x7fff;
    static constexpr int kBias = 16383;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

private:
    std::uint64_t significand_ = 0;
    std::uint16_t sign_exponent_ = 0;
};

// x rounded to an integer, ties to even.
SoftExtended RoundToInteger(SoftExtended x);

// The extended value nearest the number that text writes in C's decimal syntax
// ("1e4932", "-0.05"), rounded once: a reference for the program's constants.
SoftExtended NearestToDecimal(const char* text);

namespace soft_extended_detail {

// 2^k; requires -2 <= k <= 62.
constexpr long double PowerOfTwo(int k) {
    long double p = 1;
    for (; k > 0; --k) p *= 2;
    for (; k < 0; ++k) p /= 2;
    return p;
}

// Whole part of 0 <= s < 2^64 rounded to nearest, ties to even, as an integer;
// may be 2^64, returned as 0 with carry set.
struct RoundedWhole {
    std::uint64_t value;
    bool carry;
};
constexpr RoundedWhole RoundWhole(long double s) {
    const auto whole = static_cast<std::uint64_t>(s);
    const long double rest = s - static_cast<long double>(whole);
    const bool up = rest > 0.5L || (rest == 0.5L && (whole & 1) != 0);
    const std::uint64_t rounded = whole + (up ? 1 : 0);
    return {rounded, up && rounded == 0};
}

}  // namespace soft_extended_detail

constexpr SoftExtended::SoftExtended(long double x) {
    using namespace soft_extended_detail;
    const bool negative = __builtin_copysignl(1.0L, x) < 0;  // -0 included
    const std::uint16_t sign = negative ? kSignBit : 0;
    if (x != x) {  // the default NaN
        *this = FromBits(kSignBit | kExponentMask, kIntegerBit | (kIntegerBit >> 1));
        return;
    }
    long double m = negative ? -x : x;
    if (m == 0) {
        sign_exponent_ = sign;
        return;
    }
    if (m > std::numeric_limits<long double>::max()) {
        *this = FromBits(sign | kExponentMask, kIntegerBit);
        return;
    }
    // m * 2^e with 1 <= m < 2, each scaling by a power of two exact.
    int e = 0;
    for (; m >= 0x1p64L; e += 64) m *= 0x1p-64L;
    for (; m >= 2; ++e) m /= 2;
    for (; m < 0x1p-64L; e -= 64) m *= 0x1p64L;
    for (; m < 1; --e) m *= 2;
    constexpr int kMinNormal = 1 - kBias;
    if (e >= kMinNormal) {
        RoundedWhole s = RoundWhole(m * 0x1p63L);
        if (s.carry) {
            s = {kIntegerBit, false};
            ++e;
        }
        if (e > kBias) {
            *this = FromBits(sign | kExponentMask, kIntegerBit);
            return;
        }
        significand_ = s.value;
        sign_exponent_ = static_cast<std::uint16_t>(sign | (e + kBias));
        return;
    }
    // Subnormal: the significand counts units of 2^(kMinNormal - 63).
    const int shift = e - kMinNormal + 63;  // below 63
    if (shift < -2) {                        // below half the least subnormal
        sign_exponent_ = sign;
        return;
    }
    const RoundedWhole s = RoundWhole(m * PowerOfTwo(shift));
    significand_ = s.value;
    // Rounding up to 2^63 reaches the least normal value.
    sign_exponent_ = static_cast<std::uint16_t>(sign | ((s.value & kIntegerBit) != 0 ? 1 : 0));
}

template <>
class std::numeric_limits<SoftExtended> {
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr float_round_style round_style = round_to_nearest;
    static constexpr SoftExtended infinity() { return SoftExtended::FromBits(0x7fff, SoftExtended::kIntegerBit); }
    static constexpr SoftExtended quiet_NaN() {
        return SoftExtended::FromBits(0x7fff, SoftExtended::kIntegerBit | (SoftExtended::kIntegerBit >> 1));
    }
    static constexpr SoftExtended max() { return SoftExtended::FromBits(0x7ffe, ~std::uint64_t{0}); }
    static constexpr SoftExtended lowest() { return SoftExtended::FromBits(0xfffe, ~std::uint64_t{0}); }
    static constexpr SoftExtended min() { return SoftExtended::FromBits(0x0001, SoftExtended::kIntegerBit); }
    static constexpr SoftExtended denorm_min() { return SoftExtended::FromBits(0x0000, 1); }
    static constexpr SoftExtended epsilon() { return SoftExtended::FromBits(0x3fc0, SoftExtended::kIntegerBit); }
};
