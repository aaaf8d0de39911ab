#pragma once
#include <string_view>

#include "extended.h"

// Returns the value of text, read with DecimalSeparatorSetting (s); raises
// EConvertError "'<text>' is not a valid floating point value" otherwise.
// Runs in a floating-point environment of its own: it raises no floating-point
// error and leaves the caller's environment and flags as they were.
//
// Syntax: blanks (space only), one optional sign, a mantissa of digits with at
// most one s (at least one digit or s), an optional exponent ("E" or "e", an
// optional sign, digits read while the exponent so far is below 500), blanks.
Extended ParseNumber(std::string_view text);
