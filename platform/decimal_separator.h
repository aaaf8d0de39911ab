#pragma once
// The decimal separator that the actions hand to ParseNumber and FormatNumber.
#include <string>

// One character, in UTF-8: "," under Russian regional settings, "." when the
// setting cannot be read. Process-wide; written only by ReadDecimalSeparator, at
// start-up and when the system announces changed regional settings, and read
// where a click starts an action.
extern std::string DecimalSeparatorSetting;

// The decimal separator of the user's regional settings, as the character it
// is, in UTF-8: a separator outside ASCII ("№" in code page 1251, "٫" in a
// UTF-8 locale) is read in the setting's own character set. Never fails: a
// setting that cannot be read, or is not exactly one character, gives ".".
// Defined once per operating system.
std::string UserDecimalSeparator();

// Sets DecimalSeparatorSetting to UserDecimalSeparator().
void ReadDecimalSeparator();

// Makes the current user's default locale the one that UserDecimalSeparator
// reads (on Windows the thread's locale). Defined once per operating system.
void UseUserDefaultLocale();

// For the system's announcement of changed regional settings: UseUserDefaultLocale(),
// then ReadDecimalSeparator().
void RereadDecimalSeparator();
