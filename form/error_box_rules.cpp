#include "error_box_rules.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr char32_t kLeftToRightEmbedding = U'\u202A';
constexpr char32_t kRightToLeftEmbedding = U'\u202B';
constexpr char32_t kPopDirectionalFormatting = U'\u202C';
constexpr char32_t kLeftToRightOverride = U'\u202D';
constexpr char32_t kRightToLeftOverride = U'\u202E';
constexpr char32_t kLeftToRightIsolate = U'\u2066';
constexpr char32_t kRightToLeftIsolate = U'\u2067';
constexpr char32_t kFirstStrongIsolate = U'\u2068';
constexpr char32_t kPopDirectionalIsolate = U'\u2069';
constexpr char32_t kEllipsis = U'\u2026';
constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLeftToRightMark = U'\u200E';

// The code points of UTF-8 text; a byte that starts no valid sequence gives U+FFFD.
std::u32string Decoded(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        char32_t c = lead;
        char32_t least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) length = 2, c = lead & 0x1F, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3, c = lead & 0x0F, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4, c = lead & 0x07, least = 0x10000;
        else if (lead >= 0x80) c = kReplacement;
        bool valid = at + length <= text.size();
        for (std::size_t i = 1; valid && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (length > 1 && (!valid || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) {
            c = kReplacement;
            length = 1;
        }
        out += c;
        at += length;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// What an edit box shows as a blank: the control characters but the tab, the
// line and paragraph separators, the next-line character and the object
// replacement character.
bool ShownAsBlank(char32_t c) {
    return (c < 0x20 && c != U'\t') || c == 0x85 || c == 0x2028 || c == 0x2029 || c == 0xFFFC;
}

// UTF-16 code units of the code point c: what the box lays out and draws.
std::size_t Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }

// Where the head of `text` shown before "…" ends: after as many of its first
// kShownQuotedEnds clusters (their ends in `ends`) as take at most
// kShownQuotedUnits code units; a first cluster longer than that is cut after
// the code points that fit in them.
std::size_t HeadEnd(const std::u32string& text, const std::vector<std::size_t>& ends) {
    std::size_t end = 0;
    std::size_t units = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < kShownQuotedEnds && i < ends.size(); ++i) {
        for (; at < ends[i]; ++at) units += Units(text[at]);
        if (units > kShownQuotedUnits) break;
        end = ends[i];
    }
    if (end == 0) {
        for (units = 0; end < text.size() && units + Units(text[end]) <= kShownQuotedUnits; ++end)
            units += Units(text[end]);
    }
    return end;
}

// Where the tail of `text` shown after "…" starts: as HeadEnd, from the other end.
std::size_t TailStart(const std::u32string& text, const std::vector<std::size_t>& ends) {
    const std::size_t count = ends.size();
    std::size_t start = text.size();
    std::size_t units = 0;
    std::size_t at = text.size();
    for (std::size_t i = 0; i < kShownQuotedEnds && i < count; ++i) {
        const std::size_t previous = i + 2 <= count ? ends[count - 2 - i] : 0;
        for (; at > previous; --at) units += Units(text[at - 1]);
        if (units > kShownQuotedUnits) break;
        start = previous;
    }
    if (start == text.size()) {
        for (units = 0; start > 0 && units + Units(text[start - 1]) <= kShownQuotedUnits; --start)
            units += Units(text[start - 1]);
    }
    return start;
}

// The head and tail of `text` with "…" between, or the whole text when it has at
// most 2 x kShownQuotedEnds + 1 grapheme clusters in at most
// 2 x kShownQuotedUnits + 1 code units.
std::u32string Elided(const std::u32string& text, const GraphemeEnds& graphemeEnds) {
    std::size_t units = 0;
    for (const char32_t c : text) units += Units(c);
    const std::vector<std::size_t> ends = graphemeEnds(text);
    if (units <= 2 * kShownQuotedUnits + 1 && ends.size() <= 2 * kShownQuotedEnds + 1) return text;
    return text.substr(0, HeadEnd(text, ends)) + kEllipsis + text.substr(TailStart(text, ends));
}

// `shown`, blanked, with the embeddings, overrides and isolates it opens
// balanced, in UTF-8: a pop that closes nothing it opened is dropped, and what
// it leaves open is closed at its end, the innermost first.
std::string Balanced(const std::u32string& shown) {
    std::string out;
    out.reserve(shown.size() + 6);
    std::vector<char32_t> open;  // the pop of each one opened inside and not yet closed
    for (const char32_t c : shown) {
        if (ShownAsBlank(c)) {
            out += ' ';
            continue;
        }
        if (c == kLeftToRightEmbedding || c == kRightToLeftEmbedding || c == kLeftToRightOverride ||
            c == kRightToLeftOverride) {
            open.push_back(kPopDirectionalFormatting);
        } else if (c == kLeftToRightIsolate || c == kRightToLeftIsolate || c == kFirstStrongIsolate) {
            open.push_back(kPopDirectionalIsolate);
        } else if (c == kPopDirectionalFormatting) {
            // It closes an embedding opened inside the innermost open isolate, or nothing.
            if (open.empty() || open.back() != kPopDirectionalFormatting) continue;
            open.pop_back();
        } else if (c == kPopDirectionalIsolate) {
            // It closes the innermost open isolate and every embedding opened inside it.
            const auto isolate = std::find(open.rbegin(), open.rend(), kPopDirectionalIsolate);
            if (isolate == open.rend()) continue;
            open.erase(std::next(isolate).base(), open.end());
        }
        AppendUtf8(out, c);
    }
    for (auto pop = open.rbegin(); pop != open.rend(); ++pop) AppendUtf8(out, *pop);
    return out;
}

}  // namespace

std::string ErrorBoxShownText(std::string_view text, std::optional<QuotedSpan> quoted,
                              const GraphemeEnds& graphemeEnds, BoxParagraph paragraph) {
    if (!quoted || quoted->offset > text.size() || quoted->size > text.size() - quoted->offset) {
        return std::string(text);
    }
    std::string shown;
    if (paragraph == BoxParagraph::FirstStrongDirection) AppendUtf8(shown, kLeftToRightMark);
    const std::u32string part = Decoded(text.substr(quoted->offset, quoted->size));
    return shown.append(text.substr(0, quoted->offset)) + Balanced(Elided(part, graphemeEnds)) +
           std::string(text.substr(quoted->offset + quoted->size));
}

std::string ErrorBoxCopiedText(std::string_view caption, std::string_view text) {
    std::string out;
    out.reserve(caption.size() + text.size() + 2);
    out.append(caption).append(1, '\n').append(text).append(1, '\n');
    return out;
}
