#include "format_number.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "power_of_ten.h"

namespace {

constexpr int kDigits = 15;      // significant digits written
constexpr int kScaled = 18;      // digits of the scaled integer N
constexpr Extended kTen18 = 1e18L;
// Relative error of ScaleByPowerOfTen (three rounded table entries and three
// rounded steps) stays below 1e-18, so a scaled value of 10^18 + 1 or more is
// certainly from a magnitude of at least 10^E.
constexpr Extended kSureAboveTen18 = 1000000000000000001.0L;  // 10^18 + 1, exact

// A number brought to 0.d1d2d3... * 10^exponent with at most 15 digits and no
// trailing zeros; empty digits for zero. Infinities and NaN are only marked.
struct DecimalForm {
    enum class Kind { Finite, Infinity, NaN };
    Kind kind = Kind::Finite;
    // kScaled digits, and room for Text to copy a block from any of them.
    char digits[2 * kScaled] = {};
    int count = 0;
    int exponent = 0;
    bool negative = false;
};

// The text as it is written, in place; the string is made once, at the end,
// and holds a short text without a heap block. Digits and zeros are copied in
// blocks of a fixed size, which the compiler writes as a few moves, not as
// calls to the C library (slow ones on Windows): the room after the text takes
// what a block writes beyond it.
class Text {
public:
    void Put(char c) { chars_[size_++] = c; }
    // Up to kScaled digits.
    void Put(std::string_view s) {
        std::memcpy(chars_ + size_, s.data(), kScaled);
        size_ += s.size();
    }
    // The separator: one character, up to four bytes, copied as it is long.
    void PutSeparator(std::string_view s) {
        for (const char c : s.substr(0, 4)) chars_[size_++] = c;
    }
    // Up to kScaled zeros.
    void Zeros(std::size_t n) {
        std::memset(chars_ + size_, '0', kScaled);
        size_ += n;
    }
    // n >= 0 in decimal, without leading zeros.
    void PutDecimal(int n) {
        char reversed[10];
        std::size_t count = 0;
        do {
            reversed[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n != 0);
        while (count > 0) Put(reversed[--count]);
    }
    std::string String() const { return std::string(chars_, size_); }

private:
    // The longest text has 22 bytes with a one-byte separator: "-", 15 digits
    // with a separator, "E-" and four exponent digits ("-0," with three zeros
    // and 15 digits has 21), and 3 more with a separator of four bytes; a block
    // of kScaled may start at any of them.
    char chars_[22 + 3 + kScaled];
    std::size_t size_ = 0;
};

// Returns the decimal form of x, rounded to 15 digits by its 16th digit.
DecimalForm ToDecimal(Extended x) {
    DecimalForm form;
    if (IsNan(x)) {
        form.kind = DecimalForm::Kind::NaN;
        return form;
    }
    if (IsInf(x)) {
        form.kind = DecimalForm::Kind::Infinity;
        form.negative = x < 0;
        return form;
    }
    // Zero of either sign.
    if (x == 0) return form;
    form.negative = SignBit(x);
    // E with 10^(E-1) <= a < 10^E. The guess from the binary exponent is E or
    // E - 1; the scaled value tells which. Where it cannot tell, a lies within
    // 1e-18 of 10^E, and both choices give the digit string "1" below.
    const Extended a = Abs(x);
    int e = DecimalExponentOfPowerOfTwo(BinaryExponent(a)) + 1;
    // t = a * 10^(18 - E), rounded to an integer.
    Extended t = ScaleByPowerOfTen(a, kScaled - e);
    if (t >= kSureAboveTen18) {
        ++e;
        t = ScaleByPowerOfTen(a, kScaled - e);
    }
    t = RoundToInteger(t);
    // Rounding may reach 10^18.
    if (t >= kTen18) {
        t = t / 10;
        ++e;
    }
    // N below 10^18, written with exactly 18 digits.
    auto n = static_cast<std::uint64_t>(RoundToInteger(t));
    for (int i = kScaled - 1; i >= 0; --i) {
        form.digits[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    // Round to 15 digits by the 16th digit alone.
    form.count = kDigits;
    if (form.digits[kDigits] >= '5') {
        int i = kDigits - 1;
        while (i >= 0 && form.digits[i] == '9') form.digits[i--] = '0';
        if (i >= 0) {
            ++form.digits[i];
        } else {
            form.digits[0] = '1';
            form.count = 1;
            ++e;
        }
    }
    // Trailing zeros go.
    while (form.count > 0 && form.digits[form.count - 1] == '0') --form.count;
    form.exponent = e;
    return form;
}

}  // namespace

std::string FormatNumber(Extended x, std::string_view separator) {
    if (separator.empty()) separator = ".";
    DecimalForm form;
    {
        // The default environment; the caller's comes back after (a rounded step
        // may leave inexact raised). The conversion computes in Extended and
        // integers alone.
        DefaultEnvironmentScope environment;
        // No operation on x moves before the scope, nor one for the form after it.
        CompletedHere(&x);
        form = ToDecimal(x);
        CompletedHere(&form);
    }
    if (form.kind == DecimalForm::Kind::NaN) return "NAN";
    if (form.kind == DecimalForm::Kind::Infinity) return form.negative ? "-INF" : "INF";

    const std::string_view digits(form.digits, static_cast<std::size_t>(form.count));
    const int e = form.exponent;
    Text text;
    // The sign.
    if (form.negative) text.Put('-');
    // Zero.
    if (digits.empty()) {
        text.Put('0');
        return text.String();
    }
    // Fixed notation for -3 <= E <= 15.
    if (e >= -3 && e <= 15) {
        if (e >= 1) {
            const auto whole = static_cast<std::size_t>(e);
            if (digits.size() >= whole) {
                text.Put(digits.substr(0, whole));
                if (digits.size() > whole) {
                    text.PutSeparator(separator);
                    text.Put(digits.substr(whole));
                }
            } else {
                text.Put(digits);
                text.Zeros(whole - digits.size());
            }
        } else {
            text.Put('0');
            text.PutSeparator(separator);
            text.Zeros(static_cast<std::size_t>(-e));
            text.Put(digits);
        }
        return text.String();
    }
    // Scientific notation: d[,ddd]E[-]x.
    text.Put(digits[0]);
    if (digits.size() > 1) {
        text.PutSeparator(separator);
        text.Put(digits.substr(1));
    }
    text.Put('E');
    const int exponent = e - 1;
    if (exponent < 0) text.Put('-');
    text.PutDecimal(exponent < 0 ? -exponent : exponent);
    return text.String();
}
