#include "soft_extended.h"

#include <gmp.h>
#include <mpfr.h>

namespace {

using Limb = mp_limb_t;

// The significand of an extended value fills one 64-bit limb, or two 32-bit ones
// (wasm32); MPFR keeps it left-aligned, the most significant limb last.
static_assert(GMP_NAIL_BITS == 0 && (GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32) && MPFR_PREC_MIN <= 53,
              "whole limbs of 32 or 64 bits hold the significand of an extended value");
constexpr int kLimbs = 64 / GMP_NUMB_BITS;
// The shift from one limb to the next within 64 bits; with one limb nothing is
// shifted in.
constexpr int kLimbShift = GMP_NUMB_BITS % 64;

// A left-aligned significand of up to 64 bits as one integer, and back.
struct Limbs {
    Limb limb[kLimbs] = {};

    std::uint64_t Bits() const {
        std::uint64_t bits = 0;
        for (int i = kLimbs - 1; i >= 0; --i) bits = (bits << kLimbShift) | limb[i];
        return bits;
    }
    void SetBits(std::uint64_t bits) {
        for (int i = 0; i < kLimbs; ++i) {
            limb[i] = static_cast<Limb>(bits);
            bits = kLimbShift == 0 ? 0 : bits >> kLimbShift;
        }
    }
};

// The format in MPFR's terms, where a value is 0.1b... * 2^e: 64 bits, the
// least subnormal 2^-16445 = 0.1 * 2^-16444, values below 2^16384.
constexpr mpfr_prec_t kExtendedPrecision = 64;
constexpr mpfr_exp_t kExtendedEmin = -16444;
constexpr mpfr_exp_t kExtendedEmax = 16384;
// The least normal value 2^-16382 = 0.1 * 2^-16381.
constexpr mpfr_exp_t kExtendedLeastNormal = -16381;
// The same for double: 53 bits, least subnormal 2^-1074, least normal 2^-1022.
constexpr mpfr_prec_t kDoublePrecision = 53;
constexpr mpfr_exp_t kDoubleEmin = -1073;
constexpr mpfr_exp_t kDoubleEmax = 1024;
constexpr mpfr_exp_t kDoubleLeastNormal = -1021;

constexpr std::uint64_t kQuietBit = SoftExtended::kIntegerBit >> 1;
// The NaN that an invalid operation gives: negative, quiet, no payload.
constexpr SoftExtended kDefaultNan =
    SoftExtended::FromBits(SoftExtended::kSignBit | SoftExtended::kExponentMask, SoftExtended::kIntegerBit | kQuietBit);

// One MPFR number of up to 64 bits whose significand is the limbs beside it.
struct Number {
    Limbs significand;
    mpfr_t x;

    explicit Number(mpfr_prec_t precision) {
        mpfr_custom_init(significand.limb, precision);
        mpfr_custom_init_set(x, MPFR_ZERO_KIND, 0, precision, significand.limb);
    }
    // The finite or infinite value v (not NaN), exactly.
    explicit Number(SoftExtended v) {
        const int sign = v.SignBit() ? -1 : 1;
        const int biased = v.SignExponent() & SoftExtended::kExponentMask;
        mpfr_custom_init(significand.limb, kExtendedPrecision);
        if (v.IsInf()) {
            mpfr_custom_init_set(x, sign * MPFR_INF_KIND, 0, kExtendedPrecision, significand.limb);
        } else if (v.Significand() == 0) {
            mpfr_custom_init_set(x, sign * MPFR_ZERO_KIND, 0, kExtendedPrecision, significand.limb);
        } else {
            // Subnormals (biased 0) count from the least normal exponent, as 1 does.
            const int shift = __builtin_clzll(v.Significand());
            significand.SetBits(v.Significand() << shift);
            const mpfr_exp_t e = (biased == 0 ? 1 : biased) - (SoftExtended::kBias - 1) - shift;
            mpfr_custom_init_set(x, sign * MPFR_REGULAR_KIND, e, kExtendedPrecision, significand.limb);
        }
    }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;
};

// MPFR's exponent range is the extended format's between operations: set at the
// first operation of a thread (no other code of the program uses MPFR), checked
// by its upper end each time, since reading and setting it goes through MPFR's
// thread-local state at every call.
void UseExtendedRange() {
    if (mpfr_get_emax() == kExtendedEmax) return;
    mpfr_set_emin(kExtendedEmin);
    mpfr_set_emax(kExtendedEmax);
}

// For its lifetime, the double format's exponent range; then the extended one.
class DoubleRange {
public:
    DoubleRange() {
        mpfr_set_emin(kDoubleEmin);
        mpfr_set_emax(kDoubleEmax);
    }
    ~DoubleRange() {
        mpfr_set_emin(kExtendedEmin);
        mpfr_set_emax(kExtendedEmax);
    }
    DoubleRange(const DoubleRange&) = delete;
    DoubleRange& operator=(const DoubleRange&) = delete;
};

// The extended value of an MPFR number rounded to the format (subnormals included).
SoftExtended Pack(const mpfr_t x) {
    const std::uint16_t sign = mpfr_signbit(x) != 0 ? SoftExtended::kSignBit : 0;
    if (mpfr_nan_p(x)) return kDefaultNan;
    if (mpfr_inf_p(x)) return SoftExtended::FromBits(sign | SoftExtended::kExponentMask, SoftExtended::kIntegerBit);
    if (mpfr_zero_p(x)) return SoftExtended::FromBits(sign, 0);
    const mpfr_exp_t e = mpfr_get_exp(x);
    const auto* limbs = static_cast<const Limb*>(mpfr_custom_get_significand(x));
    Limbs significand;
    for (int i = 0; i < kLimbs; ++i) significand.limb[i] = limbs[i];
    const std::uint64_t limb = significand.Bits();
    if (e >= kExtendedLeastNormal)
        return SoftExtended::FromBits(static_cast<std::uint16_t>(sign | (e - kExtendedLeastNormal + 1)), limb);
    return SoftExtended::FromBits(sign, limb >> (kExtendedLeastNormal - e));
}

// Rounds r, the result of an operation that returned ternary, into the current
// exponent range (overflow, underflow) and then for its subnormals.
void FitRange(mpfr_ptr r, int ternary) {
    ternary = mpfr_check_range(r, ternary, MPFR_RNDN);
    mpfr_subnormalize(r, ternary, MPFR_RNDN);
}

// Runs op(result) in the extended format's range and rounds for its subnormals.
template <typename Op>
SoftExtended Rounded(Op op) {
    UseExtendedRange();
    Number r(kExtendedPrecision);
    FitRange(r.x, op(r.x));
    return Pack(r.x);
}

// The NaN that an operation with a NaN operand gives, as the x87 unit chooses
// it: the NaN operand, quieted; of two, a quiet one before a signaling one, else
// the one with the larger significand, else the positive one. A signaling NaN
// raises the invalid operation flag. Nothing for no NaN operand.
bool NanOperand(SoftExtended a, SoftExtended b, SoftExtended& result) {
    const bool a_nan = a.IsNan(), b_nan = b.IsNan();
    if (!a_nan && !b_nan) return false;
    const bool a_quiet = a_nan && (a.Significand() & kQuietBit) != 0;
    const bool b_quiet = b_nan && (b.Significand() & kQuietBit) != 0;
    if ((a_nan && !a_quiet) || (b_nan && !b_quiet)) mpfr_set_nanflag();
    bool first = a_nan;
    if (a_nan && b_nan) {
        const std::uint64_t as = a.Significand() | kQuietBit, bs = b.Significand() | kQuietBit;
        first = a_quiet != b_quiet ? a_quiet : as != bs ? as > bs : !a.SignBit();
    }
    const SoftExtended chosen = first ? a : b;
    result = SoftExtended::FromBits(chosen.SignExponent(), chosen.Significand() | kQuietBit);
    return true;
}

using BinaryOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

SoftExtended Binary(BinaryOp op, SoftExtended a, SoftExtended b) {
    SoftExtended nan;
    if (NanOperand(a, b, nan)) return nan;
    const Number x(a), y(b);
    return Rounded([&](mpfr_ptr r) { return op(r, x.x, y.x, MPFR_RNDN); });
}

}  // namespace

SoftExtended operator+(SoftExtended a, SoftExtended b) { return Binary(mpfr_add, a, b); }
SoftExtended operator-(SoftExtended a, SoftExtended b) { return Binary(mpfr_sub, a, b); }
SoftExtended operator*(SoftExtended a, SoftExtended b) { return Binary(mpfr_mul, a, b); }
SoftExtended operator/(SoftExtended a, SoftExtended b) { return Binary(mpfr_div, a, b); }

std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
    if (a.IsNan() || b.IsNan()) return std::partial_ordering::unordered;
    const Number x(a), y(b);
    const int c = mpfr_cmp(x.x, y.x);
    return c < 0 ? std::partial_ordering::less
                 : c > 0 ? std::partial_ordering::greater : std::partial_ordering::equivalent;
}

SoftExtended RoundToInteger(SoftExtended x) {
    SoftExtended nan;
    if (NanOperand(x, 0, nan)) return nan;
    if (x.IsInf()) return x;
    const Number v(x);
    return Rounded([&](mpfr_ptr r) { return mpfr_rint(r, v.x, MPFR_RNDN); });
}

SoftExtended::operator double() const {
    const std::uint64_t sign = SignBit() ? std::uint64_t{1} << 63 : 0;
    if (IsNan()) {
        // The payload's top bits, quieted; a signaling NaN raises the invalid flag.
        if ((significand_ & kQuietBit) == 0) mpfr_set_nanflag();
        return std::bit_cast<double>(sign | (std::uint64_t{0x7ff} << 52) | (std::uint64_t{1} << 51) |
                                     ((significand_ << 1) >> 12));
    }
    UseExtendedRange();
    const DoubleRange range;
    const Number v(*this);
    Number r(kDoublePrecision);
    FitRange(r.x, mpfr_set(r.x, v.x, MPFR_RNDN));
    if (mpfr_inf_p(r.x)) return std::bit_cast<double>(sign | (std::uint64_t{0x7ff} << 52));
    if (mpfr_zero_p(r.x)) return std::bit_cast<double>(sign);
    const mpfr_exp_t e = mpfr_get_exp(r.x);
    const std::uint64_t limb = r.significand.Bits();
    if (e >= kDoubleLeastNormal) {
        const auto biased = static_cast<std::uint64_t>(e - kDoubleLeastNormal + 1);
        return std::bit_cast<double>(sign | (biased << 52) | ((limb << 1) >> 12));
    }
    return std::bit_cast<double>(sign | (limb >> (11 + kDoubleLeastNormal - e)));
}

SoftExtended::operator std::uint64_t() const {
    const int biased = sign_exponent_ & kExponentMask;
    const int unbiased = biased - kBias;
    if (SignBit() || IsNan() || unbiased < 0) return 0;
    return unbiased >= 63 ? significand_ : significand_ >> (63 - unbiased);
}

SoftExtended NearestToDecimal(const char* text) {
    return Rounded([&](mpfr_ptr r) { return mpfr_strtofr(r, text, nullptr, 10, MPFR_RNDN); });
}
