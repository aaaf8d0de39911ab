#pragma once
// The decimal separator that ParseNumber expects and FormatNumber writes.
// Process-wide; written only by ReadDecimalSeparator (at start-up and when the
// system announces changed regional settings) and by tests.

// One character: "," under Russian regional settings, "." when the setting
// cannot be read.
extern char DecimalSeparatorSetting;

// Sets DecimalSeparatorSetting from the user's regional settings. Never fails:
// a setting that cannot be read, or is not exactly one byte, gives '.'.
// Defined by the platform layer (platform/), one file per operating system.
void ReadDecimalSeparator();
