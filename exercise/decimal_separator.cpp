/*
 * Holds the one shared separator, '.' until something assigns another.
 */
#include "decimal_separator.h"

char DecimalSeparatorSetting = '.';
