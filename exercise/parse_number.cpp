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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RejectText(std::string_view text) {
    throw EConvertError("'", text, "' is not a valid floating point value");
}

// D <- D * 10 + digit, each step rounded to extended. Both steps are exact
// while D * 10 + 9 stays below 2^64, so D is kept as an integer until then (19
// digits at least), and continued in extended from its exact value after.
class DigitAccumulator {
public:
    void Add(int digit) {
        if (!in_extended_) {
            if (whole_ <= kLargestExactBeforeStep) {
                whole_ = whole_ * 10 + static_cast<std::uint64_t>(digit);
                return;
            }
            d_ = static_cast<Extended>(whole_);
            in_extended_ = true;
        }
        d_ = d_ * 10;
        d_ = d_ + digit;
    }
    Extended Value() const { return in_extended_ ? d_ : static_cast<Extended>(whole_); }
    // Only D continued in extended can have overflowed.
    bool InExtended() const { return in_extended_; }

private:
    // (2^64 - 1 - 9) / 10: the largest D whose next step stays below 2^64.
    static constexpr std::uint64_t kLargestExactBeforeStep = (UINT64_MAX - 9) / 10;
    std::uint64_t whole_ = 0;
    Extended d_ = 0;  // set when D goes on in extended
    bool in_extended_ = false;
};

struct Scanned {
    bool valid = false;
    bool negative = false;
    DigitAccumulator digits;     // D: every mantissa digit, in order
    std::int64_t exponent = 0;   // the exponent's value with its sign, minus the fraction digits
};

// Reads the text by its syntax, computing D on the way. The syntax, in order:
//   1. any number of blanks;
//   2. at most one sign, "+" or "-";
//   3. the mantissa: digits, then optionally the separator and digits; at least
//      one digit or the separator;
//   4. optionally the exponent: "E" or "e", at most one sign, then digits, each
//      read while the exponent so far is below 500; no digits read as 0;
//   5. any number of blanks;
//   6. the end of the text.
Scanned Scan(std::string_view text, char separator) {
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
        digits.Add(text[i] - '0');
        mantissa = true;
        ++i;
    }
    std::int64_t fraction_digits = 0;
    if (i < n && text[i] == separator) {
        mantissa = true;
        ++i;
        while (i < n && IsDigit(text[i])) {
            digits.Add(text[i] - '0');
            ++fraction_digits;
            ++i;
        }
    }
    if (!mantissa) return out;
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
Extended ParseNumber(std::string_view text, char separator) {
    // The value and whether it overflowed, complete inside the environment.
    struct {
        Extended value = 0;
        bool overflow = false;
    } result;
    {
        // The default environment; the caller's comes back, flags included. The
        // parse computes in Extended alone.
        DefaultEnvironmentScope environment;
        const Scanned scanned = Scan(text, separator);
        if (!scanned.valid) RejectText(text);
        // 1-2. Scan found D and n. 3. Below -5120 the scale gives zero whatever n
        // is, so n is clamped to keep it an int.
        const std::int64_t n = scanned.exponent < -kScaleLimit ? -kScaleLimit : scanned.exponent;
        const Extended d = scanned.digits.Value();
        // n = 0 leaves D as it is (the scale's first step): no call.
        Extended value = n == 0 ? d : ScaleByPowerOfTen(d, static_cast<int>(n));
        // 4. The sign; "-0" stays negative zero.
        if (scanned.negative) value = -value;
        // 5. An overflowing step leaves an infinity: rounding to nearest makes one,
        // and neither a product nor a quotient by a finite power of ten undoes it.
        // D as an integer is finite, and so is its value unscaled.
        result.overflow = (scanned.digits.InExtended() && IsInf(d)) || (n != 0 && IsInf(value));
        result.value = value;
        // Both are complete inside the environment: a test on a subnormal
        // raises the denormal flag, which the scope then puts back.
        CompletedHere(&result);
    }
    if (result.overflow) RejectText(text);
    return result.value;
}
