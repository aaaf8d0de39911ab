#pragma once
// Number texts written with "," in a test, for a conversion given another separator.
#include <algorithm>
#include <string>

// The text with every "," replaced by the separator s.
inline std::string WithSeparator(std::string text, char s) {
    std::replace(text.begin(), text.end(), ',', s);
    return text;
}
