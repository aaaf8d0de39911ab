#pragma once
#include <string>

#include "extended.h"

// Returns x in the general format with 15 significant digits, written with
// separator as its decimal separator: fixed notation for 1E-4 <= |x| < 1E15
// after rounding, scientific otherwise ("1,5E-7", "6,02E23"); no trailing
// zeros, no "+".
// Infinities and NaN give "INF", "-INF" and "NAN". Never fails.
std::string FormatNumber(Extended x, char separator);
