// libFuzzer target over the error box's texts for what a student typed: the text
// goes to ParseNumber as a window's action sends it, and the EConvertError it
// raises to ErrorBoxFor, as it leaves the action's handler. Aborts on any broken
// promise:
// - the shown text is valid UTF-8: U+200E on the Qt road (a label takes its
//   direction from the first strong character; a message box lays it out left to
//   right and gets no mark), the message's "'", the typed text, then the rest of
//   the message and its full stop;
// - every pop of a direction mark (U+202C, U+2069) in the typed text's part closes
//   an embedding, override or isolate opened in it, and none is left open;
// - no control character or line break is left in the typed text's part;
// - that part, leaving out its pops, is the typed text itself (each byte that is
//   no UTF-8 as U+FFFD, each blanked character as a blank), or a beginning and an
//   end of it with "…" between, at most 256 UTF-16 code units each; it is shortened
//   only when it has more than 65 code points or more than 513 code units;
// - the box has the caption it was given, and its copied text is the caption and
//   the whole message with its full stop, one line each, byte for byte, with no
//   mark added.
//
// Input: byte 0, bit 0 picks the road: 0 for the Qt window's (the rest is UTF-16,
// little-endian, as an edit box may hold it, lone surrogates and all, turned into
// UTF-8 as the window turns it, and Qt's grapheme clusters), 1 for any bytes with
// clusters of 1 to 253 code points drawn from bits 2-7. Bit 1 picks the separator.
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "error_box_rules.h"
#include "error_box_text.h"
#include "error_report.h"
#include "errors.h"
#include "parse_number.h"

namespace {

constexpr std::string_view kCaption = "Planet-exercise";
constexpr std::u32string_view kQtShownStart = U"\u200E'";
constexpr std::u32string_view kBoxShownStart = U"'";
constexpr std::u32string_view kShownEnd = U"' is not a valid floating point value.";
constexpr std::size_t kLongestEnd = 256;   // UTF-16 code units at each end
constexpr std::size_t kLongestShown = 513;  // both ends and the "…"
constexpr std::size_t kMostPointsUnshortened = 65;

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

struct Decoded {
    std::u32string points;
    bool valid = true;  // no byte was replaced
};

// UTF-8 read strictly: a sequence that is cut short, overlong, a surrogate or
// beyond U+10FFFF is no UTF-8, and its first byte reads as U+FFFD.
Decoded DecodeUtf8(std::string_view bytes) {
    Decoded out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
        const unsigned lead = byte(at);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool ok = length != 0 && at + length <= bytes.size();
        for (std::size_t i = 1; ok && i < length; ++i) {
            ok = (byte(at + i) & 0xC0) == 0x80;
            point = point << 6 | (byte(at + i) & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && point >= kLeast[length] && point <= 0x10FFFF && !(point >= 0xD800 && point <= 0xDFFF);
        out.points += ok ? point : U'\uFFFD';
        out.valid = out.valid && ok;
        at += ok ? length : 1;
    }
    return out;
}

bool IsolateInitiator(char32_t c) { return c >= 0x2066 && c <= 0x2068; }
bool EmbeddingInitiator(char32_t c) { return c == 0x202A || c == 0x202B || c == 0x202D || c == 0x202E; }
constexpr char32_t kPopIsolate = 0x2069;
constexpr char32_t kPopEmbedding = 0x202C;
bool IsPop(char32_t c) { return c == kPopIsolate || c == kPopEmbedding; }

// What may not stand in the typed text's part: a control character but the tab,
// the next-line character, the line and paragraph separators, the object
// replacement character.
bool ShownAsBlank(char32_t c) { return (c < 0x20 && c != U'\t') || c == 0x85 || c == 0x2028 || c == 0x2029 || c == 0xFFFC; }

std::size_t Utf16Units(std::u32string_view text) {
    std::size_t units = 0;
    for (const char32_t c : text) units += c >= 0x10000 ? 2 : 1;
    return units;
}

std::u32string WithoutPops(std::u32string_view text) {
    std::u32string out;
    for (const char32_t c : text)
        if (!IsPop(c)) out += c;
    return out;
}

// Whether `shown` is `typed` shortened: a beginning and an end of it, with "…"
// between, of at most kLongestEnd code units each.
bool IsShortened(std::u32string_view shown, std::u32string_view typed) {
    for (std::size_t at = 0; at < shown.size(); ++at) {
        if (shown[at] != U'\u2026') continue;
        const std::u32string_view head = shown.substr(0, at);
        const std::u32string_view tail = shown.substr(at + 1);
        if (head.size() + tail.size() <= typed.size() && typed.substr(0, head.size()) == head &&
            typed.substr(typed.size() - tail.size()) == tail && Utf16Units(head) <= kLongestEnd &&
            Utf16Units(tail) <= kLongestEnd)
            return true;
    }
    return false;
}

void CheckShown(const std::string& shown, std::string_view typed, std::u32string_view start) {
    const Decoded decoded = DecodeUtf8(shown);
    if (!decoded.valid) Fail("the shown text is not UTF-8", shown);
    const std::u32string& points = decoded.points;
    if (points.size() < start.size() + kShownEnd.size() || !points.starts_with(start) ||
        !points.ends_with(kShownEnd))
        Fail("the shown text does not hold the typed text in the message", shown);
    const std::u32string_view part =
        std::u32string_view(points).substr(start.size(), points.size() - start.size() - kShownEnd.size());

    std::u32string open;  // the pop that each one opened in the part and not yet closed wants
    for (const char32_t c : part) {
        if (ShownAsBlank(c)) Fail("a control character or line break in the shown part", shown);
        if (IsolateInitiator(c)) open += kPopIsolate;
        if (EmbeddingInitiator(c)) open += kPopEmbedding;
        if (c == kPopEmbedding) {
            if (open.empty() || open.back() != kPopEmbedding) Fail("a pop closes no embedding of the part", shown);
            open.pop_back();
        }
        if (c == kPopIsolate) {
            const std::size_t isolate = open.rfind(kPopIsolate);
            if (isolate == std::u32string::npos) Fail("a pop closes no isolate of the part", shown);
            open.erase(isolate);
        }
    }
    if (!open.empty()) Fail("the typed text leaves a direction mark open", shown);

    std::u32string expected = WithoutPops(DecodeUtf8(typed).points);
    for (char32_t& c : expected)
        if (ShownAsBlank(c)) c = U' ';
    const std::u32string seen = WithoutPops(part);
    if (Utf16Units(seen) > kLongestShown) Fail("the shown part is too long", shown);
    if (seen == expected) return;
    const std::u32string whole = DecodeUtf8(typed).points;
    if (whole.size() <= kMostPointsUnshortened && Utf16Units(whole) <= kLongestShown)
        Fail("a short typed text is not shown whole", shown);
    if (!IsShortened(seen, expected)) Fail("the shown part is not the typed text's beginning and end", shown);
}

void CheckBox(const std::optional<ErrorBoxTexts>& box, const std::string& boxText, std::string_view typed,
              std::u32string_view start) {
    if (!box) Fail("no box for a text that is no number", typed);
    if (box->caption != kCaption) Fail("the box has another caption", box->caption);
    CheckShown(box->shown, typed, start);
    if (box->copied != std::string(kCaption) + '\n' + boxText + '\n')
        Fail("the copied text is not the caption and the whole message", box->copied);
}

// Clusters of 1 to `longest` code points, their lengths drawn from `seed`.
GraphemeEnds DrawnClusters(unsigned seed, unsigned longest) {
    return [seed, longest](std::u32string_view text) {
        std::vector<std::size_t> ends;
        std::uint32_t state = seed * 2654435761U + 1;
        for (std::size_t end = 0; end < text.size();) {
            state = state * 1664525U + 1013904223U;
            end = std::min(text.size(), end + 1 + (state >> 16) % longest);
            ends.push_back(end);
        }
        return ends;
    };
}

// The message of the EConvertError that ParseNumber raises for `text`.
std::optional<EConvertError> Refusal(std::string_view text, char separator) {
    try {
        ParseNumber(text, separator);
    } catch (const EConvertError& e) {
        return e;
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool qtRoad = (data[0] & 1) == 0;
    const char separator = (data[0] & 2) != 0 ? ',' : '.';
    std::string typed;
    if (qtRoad) {
        std::vector<QChar> units((size - 1) / 2);
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = QChar(static_cast<char16_t>(data[1 + 2 * i] | data[2 + 2 * i] << 8));
        typed = QString(units.data(), static_cast<qsizetype>(units.size())).toUtf8().toStdString();
    } else {
        typed.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    }

    const std::optional<EConvertError> error = Refusal(typed, separator);
    if (!error) return 0;
    const std::string boxText = ErrorBoxText(error->Message());
    const GraphemeEnds clusters = qtRoad ? GraphemeEnds(QtGraphemeEnds) : DrawnClusters(data[0], 1 + (data[0] >> 2) * 4U);
    // The Qt road's label takes the first strong character's direction; the other
    // is the message box's, which lays its text out left to right.
    const BoxParagraph paragraph = qtRoad ? BoxParagraph::FirstStrongDirection : BoxParagraph::LeftToRight;
    CheckBox(ErrorBoxFor(std::make_exception_ptr(*error), kCaption, clusters, paragraph), boxText, typed,
             qtRoad ? kQtShownStart : kBoxShownStart);
    return 0;
}
