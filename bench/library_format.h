#pragma once
// The C library's counterpart of FormatNumber: snprintf("%.15Lg") into a
// std::string, as FormatNumber returns its text.
#include <cstdio>
#include <string>

inline std::string LibraryFormat(long double x) {
    char buffer[40];
    const int length = std::snprintf(buffer, sizeof buffer, "%.15Lg", x);
    return std::string(buffer, static_cast<std::size_t>(length));
}
