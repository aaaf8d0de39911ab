#include "parse_number.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string>

#include "decimal_separator.h"
#include "errors.h"
#include "power_of_ten.h"

namespace {

constexpr char kBlank = ' ';
constexpr int kExponentStop = 500;  // digits are read while the exponent is below this
constexpr std::int64_t kScaleLimit = 5120;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RejectText(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// Keeps the arithmetic of the parse inside the environment it runs in.
template <typename T>
inline void Pin(T& value) {
    asm volatile("" : "+m"(value) : : "memory");
}

// The floating-point environment a parse runs in: the default one (rounding to
// nearest, extended precision, traps masked); the caller's comes back on exit.
class OwnEnvironment {
public:
    OwnEnvironment() {
        std::fegetenv(&saved_);
        std::fesetenv(FE_DFL_ENV);
    }
    ~OwnEnvironment() { std::fesetenv(&saved_); }
    OwnEnvironment(const OwnEnvironment&) = delete;
    OwnEnvironment& operator=(const OwnEnvironment&) = delete;

private:
    std::fenv_t saved_;
};

struct Scanned {
    bool valid = false;
    bool negative = false;
    Extended digits = 0;         // D: every mantissa digit, in order
    std::int64_t exponent = 0;   // the exponent's value with its sign, minus the fraction digits
};

// Reads the text by the syntax in the header; computes D on the way.
Scanned Scan(std::string_view text, char separator) {
    Scanned out;
    std::size_t i = 0;
    const std::size_t n = text.size();
    // 1. Blanks.
    while (i < n && text[i] == kBlank) ++i;
    // 2. At most one sign.
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        out.negative = text[i] == '-';
        ++i;
    }
    // 3. The mantissa: digits, then optionally the separator and digits.
    bool mantissa = false;
    Extended d = 0;
    while (i < n && IsDigit(text[i])) {
        d = d * 10;
        d = d + (text[i] - '0');
        mantissa = true;
        ++i;
    }
    std::int64_t fraction_digits = 0;
    if (i < n && text[i] == separator) {
        mantissa = true;
        ++i;
        while (i < n && IsDigit(text[i])) {
            d = d * 10;
            d = d + (text[i] - '0');
            ++fraction_digits;
            ++i;
        }
    }
    if (!mantissa) return out;
    // 4. The exponent: a letter, a sign, digits while the exponent is below 500.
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
    // 5. Blanks, then 6. the end of the text.
    while (i < n && text[i] == kBlank) ++i;
    if (i != n) return out;

    Pin(d);
    out.valid = true;
    out.digits = d;
    out.exponent = exponent - fraction_digits;
    return out;
}

}  // namespace

Extended ParseNumber(std::string_view text) {
    const char separator = DecimalSeparatorSetting;
    Extended value = 0;
    bool overflow = false;
    {
        OwnEnvironment environment;
        const Scanned scanned = Scan(text, separator);
        if (!scanned.valid) RejectText(text);
        // Value steps 1-3: D is scanned; scale it by 10^n. Below -5120 the scale
        // gives zero whatever n is, so n is clamped to keep it an int.
        const std::int64_t n = scanned.exponent < -kScaleLimit ? -kScaleLimit : scanned.exponent;
        value = ScaleByPowerOfTen(scanned.digits, static_cast<int>(n));
        // 4. The sign; "-0" stays negative zero.
        if (scanned.negative) value = -value;
        Pin(value);
        // 5. An overflowing step leaves an infinity: rounding to nearest makes one,
        // and neither a product nor a quotient by a finite power of ten undoes it.
        overflow = std::isinf(scanned.digits) || std::isinf(value);
    }
    if (overflow) RejectText(text);
    return value;
}
