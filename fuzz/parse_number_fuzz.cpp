// libFuzzer target over ParseNumber, and FormatNumber of the parsed value when
// it fits a double. Aborts on any broken promise:
// - a text either parses or raises EConvertError whose message holds the text;
// - the parse leaves the caller's rounding mode and status flags as they were,
//   and its result does not depend on the caller's rounding mode;
// - the formatted text of a double parses again to within 1e-14 of it, and its
//   first significant digit is not "0" for a non-zero value.
//
// Input: the first byte picks the separator (bit 0: 1 for ",", 0 for ".") and
// the caller's rounding mode (bits 1-2: nearest, upward, downward, toward zero);
// the rest is the text. The seeds start with "0" to "7" for these eight choices.
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "errors.h"
#include "extended.h"
#include "format_number.h"
#include "parse_number.h"

namespace {

constexpr int kRoundingModes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// The parse's value, or nothing for a rejected text (after checking its message).
std::optional<Extended> Parse(std::string_view text, char separator) {
    try {
        return ParseNumber(text, separator);
    } catch (const EConvertError& e) {
        if (e.Message() != "'" + std::string(text) + "' is not a valid floating point value")
            Fail("message does not hold the text", text);
        return std::nullopt;
    }
}

bool SameBits(Extended a, Extended b) {
    // Compares the 80 value bits (significand, then sign and exponent, in both
    // representations); the padding bytes after them are unspecified.
    return std::memcmp(&a, &b, 10) == 0;
}

// Parses under the caller's rounding mode with some caller's flags raised;
// checks that both come back and the result is the one of rounding to nearest.
std::optional<Extended> ParseAsCaller(std::string_view text, char separator, int rounding) {
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
    const std::optional<Extended> nearest = Parse(text, separator);
    // Inexact alone may stay raised, as after any rounded operation.
    if (std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT) != 0) Fail("parse raised a flag", text);

    std::fesetround(rounding);
    std::feraiseexcept(FE_INEXACT | FE_UNDERFLOW);
    const std::optional<Extended> as_caller = Parse(text, separator);
    const int flags = std::fetestexcept(FE_ALL_EXCEPT);
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
    if (flags != (FE_INEXACT | FE_UNDERFLOW)) Fail("parse changed the caller's flags", text);
    if (mode != rounding) Fail("parse changed the caller's rounding mode", text);
    if (nearest.has_value() != as_caller.has_value() ||
        (nearest && !SameBits(*nearest, *as_caller)))
        Fail("result depends on the caller's rounding mode", text);
    return nearest;
}

// The first significant digit of a formatted text: past the sign, and past the
// "0", separator and zeros of fixed notation below 1. Fixed notation stops at
// 1E-4, so more than three zeros there count as a leading "0" digit.
char FirstSignificantDigit(const std::string& text, char separator) {
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (text.compare(i, 2, std::string{'0', separator}) == 0) {
        const std::size_t zeros_start = i + 2;
        i = text.find_first_not_of('0', zeros_start);
        if (i == std::string::npos || i - zeros_start > 3) return '0';
    }
    return i < text.size() ? text[i] : '0';
}

void CheckFormatted(double d, char separator, std::string_view input) {
    const std::string text = FormatNumber(d, separator);
    const std::optional<Extended> again = Parse(text, separator);
    if (!again) Fail("formatted text does not parse", text);
    const Extended exact = d;
    if (Abs(*again - exact) > 1e-14L * Abs(exact)) Fail("formatted text is off", text);
    if (d != 0 && FirstSignificantDigit(text, separator) == '0')
        Fail("formatted text starts with a zero digit", text);
    if (d == 0 && text != "0") Fail("zero is not written as 0", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) != 0 ? ',' : '.';
    const int rounding = kRoundingModes[(data[0] >> 1) & 3];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::optional<Extended> value = ParseAsCaller(text, separator, rounding);
    if (!value) return 0;
    if (IsNan(*value) || IsInf(*value)) Fail("parse returned a value that is not finite", text);
    // Stored as a double, as the actions store it; beyond the double range they fail.
    double d = 0;
    try {
        d = CheckedToDouble(*value);
    } catch (const EOverflow&) {
        return 0;
    }
    CheckFormatted(d, separator, text);
    return 0;
}
