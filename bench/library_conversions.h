#pragma once
// The C library's counterparts of ParseNumber and FormatNumber: strtold, and
// snprintf("%.15Lg") into a std::string as FormatNumber returns its text. On
// Windows they are mingw's own, which read and write the x87 long double
// (the system's C library has no such type).
#include <cstdio>
#include <cstdlib>
#include <string>

inline long double LibraryParse(const char* text, char** end) {
#if defined(__MINGW32__)
    return __mingw_strtold(text, end);
#else
    return std::strtold(text, end);
#endif
}

inline std::string LibraryFormat(long double x) {
    char buffer[40];
#if defined(__MINGW32__)
    const int length = __mingw_snprintf(buffer, sizeof buffer, "%.15Lg", x);
#else
    const int length = std::snprintf(buffer, sizeof buffer, "%.15Lg", x);
#endif
    return std::string(buffer, static_cast<std::size_t>(length));
}
