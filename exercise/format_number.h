#pragma once
#include <string>

#include "extended.h"

// Returns x in the general format with 15 significant digits, written with
// DecimalSeparatorSetting: fixed notation for 1E-4 <= |x| < 1E15 after rounding,
// scientific otherwise ("1,5E-7", "6,02E23"); no trailing zeros, no "+".
// Infinities and NaN give "INF", "-INF" and "NAN". Never fails.
// Runs in the start-up floating-point environment, whatever the caller's, and
// leaves the caller's environment and flags as they were.
std::string FormatNumber(Extended x);
