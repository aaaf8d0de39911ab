#include "parse_number.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "errors.h"
#include "power_of_ten.h"

namespace {

constexpr char kBlank = ' ';
constexpr int kExponentStop = 500;  // digits are read while the exponent is below this
constexpr std::int64_t kScaleLimit = 5120;
// 2^24: an integer below it is exact at the x87 unit's least precision.
constexpr std::uint64_t kExactInEveryPrecision = std::uint64_t{1} << 24;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RejectText(std::string_view text) {
    throw EConvertError("'", text, "' is not a valid floating point value");
}

// D <- D * 10 + digit, each step rounded to extended. Both steps are exact
// while D * 10 + 9 stays below 2^64, so D is kept as an integer until then (19
// digits at least), and continued in extended from its exact value after. The
// scan keeps the integer and notes where the digits past it begin; the rest is
// computed in the environment of the parse (Value).
class DigitAccumulator {
public:
    // The digit that stands at text[at].
    void Add(int digit, std::size_t at) {
        if (rest_ != kNone) return;
        if (whole_ <= kLargestExactBeforeStep) {
            whole_ = whole_ * 10 + static_cast<std::uint64_t>(digit);
            return;
        }
        rest_ = at;
    }
    // Every digit is in the integer.
    bool Whole() const { return rest_ == kNone; }
    std::uint64_t Integer() const { return whole_; }
    // D in extended: the integer, continued with every digit from the first
    // that did not fit up to mantissa_end (the separator between them passed over).
    Extended Value(std::string_view text, std::size_t mantissa_end) const {
        Extended d = static_cast<Extended>(whole_);
        if (rest_ == kNone) return d;
        for (std::size_t i = rest_; i < mantissa_end; ++i) {
            if (!IsDigit(text[i])) continue;
            d = d * 10;
            d = d + (text[i] - '0');
        }
        return d;
    }

private:
    // (2^64 - 1 - 9) / 10: the largest D whose next step stays below 2^64.
    static constexpr std::uint64_t kLargestExactBeforeStep = (UINT64_MAX - 9) / 10;
    static constexpr std::size_t kNone = SIZE_MAX;
    std::uint64_t whole_ = 0;
    std::size_t rest_ = kNone;  // where the digits past the integer begin
};

struct Scanned {
    bool valid = false;
    bool negative = false;
    DigitAccumulator digits;       // D: every mantissa digit, in order
    std::size_t mantissa_end = 0;  // just past the mantissa's last character
    std::int64_t exponent = 0;     // the exponent's value with its sign, minus the fraction digits
};

// Reads the text by its syntax, in integers alone, noting D on the way. The
// syntax, in order:
//   1. any number of blanks;
//   2. at most one sign, "+" or "-";
//   3. the mantissa: digits, then optionally the separator and digits; at least
//      one digit or the separator;
//   4. optionally the exponent: "E" or "e", at most one sign, then digits, each
//      read while the exponent so far is below 500; no digits read as 0;
//   5. any number of blanks;
//   6. the end of the text.
Scanned Scan(std::string_view text, std::string_view separator) {
    Scanned out;
    std::size_t i = 0;
    const std::size_t n = text.size();
    // 1. Blanks.
    while (i < n && text[i] == kBlank) ++i;
    // 2. The sign.
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        out.negative = text[i] == '-';
        ++i;
    }
    // 3. The mantissa.
    bool mantissa = false;
    DigitAccumulator& digits = out.digits;
    while (i < n && IsDigit(text[i])) {
        digits.Add(text[i] - '0', i);
        mantissa = true;
        ++i;
    }
    std::int64_t fraction_digits = 0;
    if (text.substr(i).starts_with(separator)) {
        mantissa = true;
        i += separator.size();
        while (i < n && IsDigit(text[i])) {
            digits.Add(text[i] - '0', i);
            ++fraction_digits;
            ++i;
        }
    }
    if (!mantissa) return out;
    out.mantissa_end = i;
    // 4. The exponent.
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponent_negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponent_negative = text[i] == '-';
            ++i;
        }
        while (i < n && IsDigit(text[i]) && exponent < kExponentStop) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (exponent_negative) exponent = -exponent;
    }
    // 5. Blanks. 6. The end of the text: anything left over makes it invalid.
    while (i < n && text[i] == kBlank) ++i;
    if (i != n) return out;

    out.valid = true;
    out.exponent = exponent - fraction_digits;
    return out;
}

}  // namespace

// The value of a text that Scan accepts:
//   1. D: every mantissa digit in order, D <- D * 10 + digit, rounded to extended;
//   2. n: the exponent with its sign, minus the number of digits after the separator;
//   3. v = ScaleByPowerOfTen(D, n);
//   4. v negated for a "-" sign, so "-0" is negative zero;
//   5. the text invalid if step 1 or 3 overflowed; otherwise v, underflow or not.
Extended ParseNumber(std::string_view text, std::string_view separator) {
    if (separator.empty()) separator = ".";
    const Scanned scanned = Scan(text, separator);
    if (!scanned.valid) RejectText(text);
    // A whole number below 2^24 with nothing to scale is exact in every
    // precision and rounding mode and raises no flag: it needs no environment
    // of its own, which costs as much as the rest of such a parse.
    if (scanned.exponent == 0 && scanned.digits.Whole() && scanned.digits.Integer() < kExactInEveryPrecision) {
        const auto d = static_cast<Extended>(static_cast<std::int32_t>(scanned.digits.Integer()));
        return scanned.negative ? -d : d;
    }
    // The value and whether it overflowed, complete inside the environment.
    struct {
        Extended value = 0;
        bool overflow = false;
    } result;
    {
        // The default environment; the caller's comes back after (a rounded step
        // may leave inexact raised). The parse computes in Extended alone.
        DefaultEnvironmentScope environment;
        // 1-2. Scan found D's digits and n. 3. Below -5120 the scale gives zero
        // whatever n is, so n is clamped to keep it an int.
        const std::int64_t n = scanned.exponent < -kScaleLimit ? -kScaleLimit : scanned.exponent;
        const Extended d = scanned.digits.Value(text, scanned.mantissa_end);
        // n = 0 leaves D as it is (the scale's first step): no call.
        Extended value = n == 0 ? d : ScaleByPowerOfTen(d, static_cast<int>(n));
        // 4. The sign; "-0" stays negative zero.
        if (scanned.negative) value = -value;
        // 5. An overflowing step leaves an infinity: rounding to nearest makes one,
        // and neither a product nor a quotient by a finite power of ten undoes it.
        // D as an integer is finite, and so is its value unscaled.
        result.overflow = (!scanned.digits.Whole() && IsInf(d)) || (n != 0 && IsInf(value));
        result.value = value;
        // Both are complete inside the environment: a test on a subnormal
        // raises the denormal flag, which the scope then puts back.
        CompletedHere(&result);
    }
    if (result.overflow) RejectText(text);
    return result.value;
}
