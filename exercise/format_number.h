#pragma once
#include <string>
#include <string_view>

#include "extended.h"

// Returns x in the general format with 15 significant digits, written with
// separator as its decimal separator (the UTF-8 of one character, ASCII or
// not, "." where it is empty): fixed notation for 1E-4 <= |x| < 1E15
// after rounding, scientific otherwise ("1,5E-7", "6,02E23"); no trailing
// zeros, no "+".
// Infinities and NaN give "INF", "-INF" and "NAN". Never fails.
//
// The decimal form: t = |x| * 10^(18 - E) in extended, with 10^(E-1) <= |x| <
// 10^E, rounded to an 18-digit integer; its 16th digit alone rounds it to 15
// digits (5 or more rounds up), and trailing zeros go. The notation is chosen
// from the rounded E: fixed for -3 <= E <= 15, scientific otherwise.
//
// Rules, value -> "text"; the value a C literal of a double, or of an extended
// value with an L; a test replays every line.
// With ",":
//   0                       -> "0"
//   -0                      -> "0"
//   100                     -> "100"
//   -2.5                    -> "-2,5"
//   1234.5678               -> "1234,5678"
//   12345678901234.5        -> "12345678901234,5"
//   0.30000000000000004     -> "0,3"
//   0.66666666666666663     -> "0,666666666666667"
//   0.33333333333333331     -> "0,333333333333333"
//   0.05                    -> "0,05"
//   0.0001                  -> "0,0001"
//   0.00015                 -> "0,00015"
//   0.000123                -> "0,000123"
//   0.00001                 -> "1E-5"
//   0.00009999              -> "9,999E-5"
//   999999999999999         -> "999999999999999"
//   1e15                    -> "1E15"
//   123456789012345678      -> "1,23456789012346E17"
//   6.67e-11                -> "6,67E-11"
//   5.98836581709145e24     -> "5,98836581709145E24"
//   1e21                    -> "1E21"
//   1e100                   -> "1E100"
//   -1e-300                 -> "-1E-300"
//   1.7976931348623157e308  -> "1,79769313486232E308"
//   4.9406564584124654e-324 -> "4,94065645841247E-324"
//   0x1p-681                -> "9,96719495109757E-206"
// The 16th digit rounds; 63.8164110658021499489... scales to ...499.5, then ...500:
//   63.81641106580215       -> "63,8164110658022"
//   1.0000000000000049      -> "1"
//   2.0000000000000053      -> "2,00000000000001"
// The notation follows the rounded value:
//   999999999999999.5       -> "1E15"
//   0.00009999999999999999  -> "0,0001"
//   -9.99999999999999999e-5 -> "-0,0001"
//   9.9999999999999999e22   -> "1E23"
// The ends of the extended range, and what is no number:
//   0xf.fffffffffffffffp+16380L -> "1,18973149535723E4932"
//   0x8p-16385L             -> "3,36210314311209E-4932"
//   inf                     -> "INF"
//   -inf                    -> "-INF"
//   nan                     -> "NAN"
// With ".":
//   -2.5                    -> "-2.5"
//   1234.5678               -> "1234.5678"
//   0.0001                  -> "0.0001"
//   0.00009999              -> "9.999E-5"
//   5.98836581709145e24     -> "5.98836581709145E24"
//   1e15                    -> "1E15"
//
// Runs in the start-up floating-point environment, whatever the caller's, and
// leaves the caller's environment and flags as they were, but for the inexact
// flag, which a rounded step may leave raised as any rounded operation does.
// With "№" (the UTF-8 of U+2116):
//   -2.5                    -> "-2№5"
//   5.98836581709145e24     -> "5№98836581709145E24"
std::string FormatNumber(Extended x, std::string_view separator);

// The same with an ASCII separator.
inline std::string FormatNumber(Extended x, char separator) {
    return FormatNumber(x, std::string_view(&separator, 1));
}
