#pragma once
// The extended value nearest a decimal text, rounded once, from the C library
// where long double is the extended type and from MPFR for the software type.
#include <cstdlib>

#include "extended.h"

inline Extended NearestExtended(const char* text) {
#if PLANET_SOFT_EXTENDED
    return NearestToDecimal(text);
#else
    return std::strtold(text, nullptr);
#endif
}
