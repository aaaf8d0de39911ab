// The user's regional settings in a browser: the decimal separator with which
// Intl.NumberFormat writes numbers in the browser's language (navigator.language).
// Each read asks the browser afresh, so a page that is told of another language
// (the window's languagechange event) reads the new one.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "decimal_separator.h"

// The separator as UTF-8 in memory of malloc's, or null where the language gives
// none (no language, no Intl, a number written without a decimal part) or gives
// more than one character.
// clang-format off
EM_JS(char*, browser_decimal_separator, (), {
    try {
        var language = typeof navigator !== "undefined" ? navigator.language : undefined;
        var parts = new Intl.NumberFormat(language).formatToParts(1.5);
        for (var i = 0; i < parts.length; ++i) {
            if (parts[i].type === "decimal" && Array.from(parts[i].value).length === 1) {
                var size = lengthBytesUTF8(parts[i].value) + 1;
                var text = _malloc(size);
                stringToUTF8(parts[i].value, text, size);
                return text;
            }
        }
    } catch (error) {
    }
    return 0;
});
// clang-format on

std::string UserDecimalSeparator() {
    std::string separator = ".";
    if (char* point = browser_decimal_separator()) {
        if (point[0] != '\0') separator = point;
        std::free(point);
    }
    return separator;
}

// Each read asks the browser afresh: nothing to reset.
void UseUserDefaultLocale() {}
