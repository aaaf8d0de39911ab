// The separator from the C library's locale, as the environment names it.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "decimal_separator.h"
#include "separator.h"

namespace {

// Runs ReadDecimalSeparator under combinations of LC_ALL, LC_NUMERIC and LANG and checks the
// character it leaves in DecimalSeparatorSetting. A null entry removes its variable, so no value
// from the shell or the row before decides the result.
void SetOrUnset(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

TEST(ReadDecimalSeparator, TakesTheDecimalPointOfTheNamedLocale) {
    struct Case {
        const char *lc_all, *lc_numeric, *lang;
        char separator;
    };
    // The comma rows need ru_RU.UTF-8 installed; an unknown locale yields '.'. In the third row
    // LC_NUMERIC outranks LANG, hence ','.
    const Case cases[] = {
        {"ru_RU.UTF-8", nullptr, nullptr, ','},
        {"en_US.UTF-8", nullptr, nullptr, '.'},
        {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", ','},
        {nullptr, nullptr, "ru_RU.UTF-8", ','},
        {"en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", '.'},  // LC_ALL comes first
        {"xx_XX.UTF-8", nullptr, nullptr, '.'},             // unknown: the fallback
        {nullptr, nullptr, nullptr, '.'},                   // the C locale
    };
    SeparatorScope restore(DecimalSeparatorSetting);
    // Copied, since a later setlocale call may overwrite the string returned here.
    const std::string global_before = std::setlocale(LC_NUMERIC, nullptr);
    for (const Case& c : cases) {
        SetOrUnset("LC_ALL", c.lc_all);
        SetOrUnset("LC_NUMERIC", c.lc_numeric);
        SetOrUnset("LANG", c.lang);
        // No row expects '?', so a read that stores nothing fails even where consecutive rows
        // expect '.'.
        DecimalSeparatorSetting = '?';
        ReadDecimalSeparator();
        EXPECT_EQ(DecimalSeparatorSetting, c.separator)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_numeric ? c.lc_numeric : "-") << " "
            << (c.lang ? c.lang : "-");
        // The process's own locale is not touched.
        EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), global_before);
    }
}

}  // namespace
