// libFuzzer target over the spoken forms of numbers and units, which a screen
// reader is given for the texts of the hint boxes. Aborts on any broken promise:
// - a number in the formatter's general format (an optional "-", digits, an
//   optional separator and digits, an optional "E", sign and digits) is spoken with
//   no sign, separator or exponent mark left, and reads back, word for word, as
//   the number it was ("E+" reading back as "E");
// - any other text is spoken as it is;
// - every finite value's formatted text is spoken in words that read back as that
//   text, and INF and NAN as they are: what the reader says is the number shown;
// - a unit beside a box of the window is spoken as its words, any other text as
//   it is.
//
// Input: byte 0, bit 0 picks what the rest is: 0 for a text (any bytes), 1 for a
// double (8 bytes, little-endian) to format; bit 1 picks the separator.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "format_number.h"
#include "spoken_texts.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// A reader of a text from its start: what is left of it.
struct Reader {
    std::string_view rest;
    bool Take(std::string_view word) {
        if (!rest.starts_with(word)) return false;
        rest.remove_prefix(word.size());
        return true;
    }
    // The run of ASCII digits at the start, taken; empty when there is none.
    std::string_view Digits() {
        std::size_t n = 0;
        while (n < rest.size() && rest[n] >= '0' && rest[n] <= '9') ++n;
        const std::string_view digits = rest.substr(0, n);
        rest.remove_prefix(n);
        return digits;
    }
};

// Whether `text` is a number in the general format; its canonical text (with "E"
// for "E+") in *canonical.
bool GeneralNumber(std::string_view text, std::string* canonical) {
    Reader r{text};
    std::string out = r.Take("-") ? "-" : "";
    std::string_view digits = r.Digits();
    if (digits.empty()) return false;
    out += digits;
    for (const char separator : {',', '.'}) {
        if (!r.Take(std::string_view(&separator, 1))) continue;
        digits = r.Digits();
        if (digits.empty()) return false;
        out.append(1, separator).append(digits);
        break;
    }
    if (r.Take("E")) {
        out += 'E';
        if (r.Take("-")) out += '-';
        else r.Take("+");
        digits = r.Digits();
        if (digits.empty()) return false;
        out += digits;
    }
    *canonical = out;
    return r.rest.empty();
}

// The number that spoken words say, as the formatter would write it; nothing
// when the words are not a spoken number.
std::optional<std::string> ReadBack(std::string_view spoken) {
    Reader r{spoken};
    std::string out = r.Take("минус ") ? "-" : "";
    std::string_view digits = r.Digits();
    if (digits.empty()) return std::nullopt;
    out += digits;
    const bool comma = r.Take(" запятая ");
    if (comma || r.Take(" точка ")) {
        digits = r.Digits();
        if (digits.empty()) return std::nullopt;
        out.append(1, comma ? ',' : '.').append(digits);
    }
    if (r.Take(" умножить на десять в степени ")) {
        out += r.Take("минус ") ? "E-" : "E";
        digits = r.Digits();
        if (digits.empty()) return std::nullopt;
        out += digits;
    }
    if (!r.rest.empty()) return std::nullopt;
    return out;
}

void CheckNumber(std::string_view text) {
    const std::string spoken = SpokenNumber(text);
    std::string canonical;
    if (!GeneralNumber(text, &canonical)) {
        if (spoken != text) Fail("a text that is no number is not spoken as it is", text);
        return;
    }
    if (spoken.find_first_of("-+,.E") != std::string::npos) Fail("a mark left in a spoken number", spoken);
    if (ReadBack(spoken) != canonical) Fail("a spoken number does not read back as the number", text);
}

// The units beside the window's boxes and their words.
struct UnitWords {
    std::string_view written;
    std::string_view spoken;
};
constexpr UnitWords kUnits[] = {
    {"М", "метров"},
    {"М/с", "метров в секунду"},
    {"Гр", "грамм"},
    {"М³", "кубических метров"},
    {"Гр/м³", "грамм на кубический метр"},
};

void CheckUnit(std::string_view text) {
    std::string_view expected = text;
    for (const UnitWords& unit : kUnits)
        if (text == unit.written) expected = unit.spoken;
    if (SpokenUnit(text) != expected) Fail("a unit not spoken as its words", text);
}

void CheckFormatted(double value, char separator) {
    const std::string text = FormatNumber(value, separator);
    const std::string spoken = SpokenNumber(text);
    if (value != value || value - value != 0) {
        if (spoken != text) Fail("INF or NAN not spoken as it is", text);
        return;
    }
    const std::optional<std::string> back = ReadBack(spoken);
    if (!back || *back != text) Fail("a formatted number is not spoken in words that read back as it", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 2) != 0 ? ',' : '.';
    if ((data[0] & 1) != 0) {
        if (size < 9) return 0;
        double value = 0;
        std::memcpy(&value, data + 1, sizeof value);
        CheckFormatted(value, separator);
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckNumber(text);
    CheckUnit(text);
    return 0;
}
