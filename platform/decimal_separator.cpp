/*
 * Caches the decimal separator, '.' until first read; a reread resets the locale beforehand.
 */
#include "decimal_separator.h"

char DecimalSeparatorSetting = '.';

void ReadDecimalSeparator() { DecimalSeparatorSetting = UserDecimalSeparator(); }

void RereadDecimalSeparator() {
    UseUserDefaultLocale();
    ReadDecimalSeparator();
}
