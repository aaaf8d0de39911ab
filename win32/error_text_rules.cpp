/*
 * Builds the displayed error text by taking the quoted part out of the message, shortening it,
 * wrapping it in directional isolates and joining it back. Shortening comes first, so that an
 * isolate whose pop was cut away is still closed when Isolated balances the marks.
 */
#include "error_text_rules.h"

#include <vector>

#include "wide_text.h"

namespace {

constexpr wchar_t kLeftToRightIsolate = L'\u2066';
constexpr wchar_t kRightToLeftIsolate = L'\u2067';
constexpr wchar_t kFirstStrongIsolate = L'\u2068';
constexpr wchar_t kPopDirectionalIsolate = L'\u2069';
constexpr wchar_t kEllipsis = L'\u2026';
constexpr std::size_t kShownEnds = 32;

bool ShownAsBlank(wchar_t c) {
    return (c < 0x20 && c != L'\t') || c == 0x85 || c == 0x2028 || c == 0x2029 || c == 0xFFFC;
}

bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Starts of the characters of text, a surrogate pair counted as one.
std::vector<std::size_t> CharacterStarts(const std::wstring& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsLowSurrogate(text[i]) || i == 0) starts.push_back(i);
    return starts;
}

std::wstring Elided(const std::wstring& text) {
    const std::vector<std::size_t> starts = CharacterStarts(text);
    // With 66 characters, starts[32] ends the first 32 and starts[34] begins the last 32, so two
    // give way to the ellipsis; 65 pass whole.
    if (starts.size() <= 2 * kShownEnds + 1) return text;
    return text.substr(0, starts[kShownEnds]) + kEllipsis + text.substr(starts[starts.size() - kShownEnds]);
}

std::wstring Isolated(const std::wstring& shown) {
    std::wstring out(1, kFirstStrongIsolate);
    int open = 0;
    for (const wchar_t c : shown) {
        if (ShownAsBlank(c)) {
            out += L' ';
            continue;
        }
        if (c == kLeftToRightIsolate || c == kRightToLeftIsolate || c == kFirstStrongIsolate) {
            ++open;
        } else if (c == kPopDirectionalIsolate) {
            // A pop with nothing open would end the outer isolate early, so it is dropped.
            if (open == 0) continue;
            --open;
        }
        out += c;
    }
    // One pop for the outer isolate and one for each still open: two unclosed isolates give three.
    out.append(static_cast<std::size_t>(open) + 1, kPopDirectionalIsolate);
    return out;
}

}  // namespace

std::wstring ShownErrorText(std::string_view text, std::optional<QuotedSpan> quoted) {
    // The offset is tested first so that the subtraction cannot wrap. A span outside the message
    // leaves the whole text unmarked.
    if (!quoted || quoted->offset > text.size() || quoted->size > text.size() - quoted->offset) return Wide(text);
    return Wide(text.substr(0, quoted->offset)) + Isolated(Elided(Wide(text.substr(quoted->offset, quoted->size)))) +
           Wide(text.substr(quoted->offset + quoted->size));
}
