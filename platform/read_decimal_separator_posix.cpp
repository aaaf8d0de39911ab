// The user's regional settings on a POSIX system: the C library's locale named
// by LC_ALL, then LC_NUMERIC, then LANG. The process's own global locale is left
// as it is; the locale is loaded on the side and released again. Its decimal
// point is decoded in that locale's own character set.
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "decimal_separator.h"

namespace {

// The name of the locale whose numbers the environment asks for.
const char* NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* name = std::getenv(variable);
        if (name != nullptr && name[0] != '\0') return name;
    }
    return "C";
}

// c in UTF-8; c a Unicode code point.
std::string Utf8(char32_t c) {
    std::string out;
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
    return out;
}

// The one character of point in locale's character set, in UTF-8; empty when
// point is not exactly one character of it.
std::string OneCharacter(const char* point, locale_t locale) {
    const std::size_t length = std::strlen(point);
    if (length == 1 && static_cast<unsigned char>(point[0]) < 0x80) return std::string(point, 1);
#if defined(__STDC_ISO_10646__)
    // wchar_t holds Unicode code points: the locale's own decoder tells the character.
    const locale_t previous = uselocale(locale);
    std::mbstate_t state{};
    wchar_t character = 0;
    const std::size_t used = std::mbrtowc(&character, point, length, &state);
    uselocale(previous);
    if (length > 0 && used == length && character > 0 && static_cast<unsigned long>(character) <= 0x10FFFF &&
        !(character >= 0xD800 && character <= 0xDFFF)) {
        return Utf8(static_cast<char32_t>(character));
    }
#else
    (void)locale;
#endif
    return {};
}

}  // namespace

std::string UserDecimalSeparator() {
    std::string separator;
    // The numbers' and the characters' categories of the same locale, so that
    // the decimal point is decoded in its own character set.
    if (locale_t locale = newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, NumericLocaleName(), static_cast<locale_t>(0))) {
        if (const char* point = nl_langinfo_l(RADIXCHAR, locale)) separator = OneCharacter(point, locale);
        freelocale(locale);
    }
    return separator.empty() ? "." : separator;
}

// Each read names the environment's locale afresh: nothing to reset.
void UseUserDefaultLocale() {}
