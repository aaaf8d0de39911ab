#pragma once
// Sets the decimal separator for one test and puts the old one back.
#include <algorithm>
#include <string>

#include "decimal_separator.h"

class SeparatorScope {
public:
    explicit SeparatorScope(char separator) : saved_(DecimalSeparatorSetting) {
        DecimalSeparatorSetting = separator;
    }
    ~SeparatorScope() { DecimalSeparatorSetting = saved_; }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    char saved_;
};

// A text written with "," as its separator, rewritten for the separator s.
inline std::string WithSeparator(std::string text, char s) {
    std::replace(text.begin(), text.end(), ',', s);
    return text;
}
