#pragma once
// The decimal separator that the actions hand to ParseNumber and FormatNumber.

// One character: "," under Russian regional settings, "." when the setting
// cannot be read. Process-wide; written only by ReadDecimalSeparator, at
// start-up and when the system announces changed regional settings, and read
// where a click starts an action.
extern char DecimalSeparatorSetting;

// The decimal separator of the user's regional settings. Never fails: a
// setting that cannot be read, or is not exactly one byte long, gives '.'.
// Defined once per operating system.
char UserDecimalSeparator();

// Sets DecimalSeparatorSetting to UserDecimalSeparator().
void ReadDecimalSeparator();

// Makes the current user's default locale the one that UserDecimalSeparator
// reads (on Windows the thread's locale). Defined once per operating system.
void UseUserDefaultLocale();

// For the system's announcement of changed regional settings: UseUserDefaultLocale(),
// then ReadDecimalSeparator().
void RereadDecimalSeparator();
