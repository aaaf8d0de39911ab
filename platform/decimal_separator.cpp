/*
 * Caches the user's decimal separator between reads.
 */
#include "decimal_separator.h"

std::string DecimalSeparatorSetting = ".";

void ReadDecimalSeparator() { DecimalSeparatorSetting = UserDecimalSeparator(); }

void RereadDecimalSeparator() {
    // Must precede the read: Windows consults the thread's locale.
    UseUserDefaultLocale();
    ReadDecimalSeparator();
}
