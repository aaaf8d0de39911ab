#pragma once
#include <string_view>

#include "extended.h"

// Returns the value of text, read with separator (s) as its decimal separator:
// the UTF-8 of one character, ASCII or not ("," or "٫"), "." where it is empty;
// raises EConvertError "'<text>' is not a valid floating point value" otherwise.
// Runs in a floating-point environment of its own: it raises no floating-point
// error and leaves the caller's environment and flags as they were, but for the
// inexact flag, which a rounded step may leave raised as any rounded operation does.
//
// Syntax: blanks (space only), one optional sign, a mantissa of digits with at
// most one s (at least one digit or s), an optional exponent ("E" or "e", an
// optional sign, digits read while the exponent so far is below 500), blanks.
// The value is D, all mantissa digits accumulated as D * 10 + digit in extended,
// scaled by 10^(exponent - fraction digits); a step that overflows makes the
// text invalid, underflow gives a subnormal or zero.
//
// Rules, "text" -> value (exact), or -> invalid; a test replays every line.
// With ",":
//   "0"        -> 0
//   " 12 "     -> 12
//   "+1,5"     -> 1.5
//   "-,5"      -> -0.5
//   ",5"       -> 0.5
//   "5,"       -> 5
//   ","        -> 0
//   "-0"       -> -0
//   "-,"       -> -0
//   "1,5E3"    -> 1500
//   "1,5e3"    -> 1500
//   "1,5E+3"   -> 1500
//   "15E-1"    -> 1.5
//   "1E"       -> 1
//   "1E+"      -> 1
//   "1E-"      -> 1
//   "5,E2"     -> 500
//   ",E5"      -> 0
//   "0000000000000000000000000000001" -> 1
//   "1E500"    -> 1e500
//   "1E0500"   -> 1e500
//   "1E4932"   -> 1e4932
//   "1E-4999"  -> 0
//   "3,14"     -> 3.14
//   ""         -> invalid
//   "   "      -> invalid
//   "+"        -> invalid
//   "-"        -> invalid
//   "E5"       -> invalid
//   "1E5000"   -> invalid
//   "1E-5000"  -> invalid
//   "1E4999"   -> invalid
//   "1E4933"   -> invalid
//   "1,5E4932" -> invalid
//   "3.14"     -> invalid
//   "1 000"    -> invalid
//   "1,2,3"    -> invalid
//   "- 1"      -> invalid
//   "--1"      -> invalid
//   "+-1"      -> invalid
//   "1 E5"     -> invalid
//   "1E 5"     -> invalid
//   "1E+-5"    -> invalid
//   "1EE5"     -> invalid
//   "0x1A"     -> invalid
//   "INF"      -> invalid
//   "NAN"      -> invalid
//   "1e5x"     -> invalid
// With ".":
//   "3.14"     -> 3.14
//   ".5"       -> 0.5
//   "3,14"     -> invalid
//   "1.5.0"    -> invalid
// With "№" (the UTF-8 of U+2116):
//   "1№5"      -> 1.5
//   "№5"       -> 0.5
//   "1,5"      -> invalid
//   "1№5№"     -> invalid
Extended ParseNumber(std::string_view text, std::string_view separator);

// The same with an ASCII separator.
inline Extended ParseNumber(std::string_view text, char separator) {
    return ParseNumber(text, std::string_view(&separator, 1));
}
