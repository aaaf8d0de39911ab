// The separator from the C library's locale, as the environment names it.
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <clocale>
#include <string>

#include "decimal_separator.h"
#include "environment_scope.h"

namespace {

TEST(UserDecimalSeparator, TakesTheOneCharacterDecimalPointOfTheNamedLocale) {
    struct Case {
        const char *lc_all, *lc_numeric, *lang;
        const char* separator;  // UTF-8
    };
    const Case cases[] = {
        {"ru_RU.UTF-8", nullptr, nullptr, ","},
        {"en_US.UTF-8", nullptr, nullptr, "."},
        {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", ","},
        {nullptr, nullptr, "ru_RU.UTF-8", ","},
        {"en_US.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", "."},  // LC_ALL comes first
        {"ps_AF.UTF-8", nullptr, nullptr, "\u066b"},        // two bytes, one character
        {nullptr, "ps_AF.UTF-8", "en_US.UTF-8", "\u066b"},
        {"xx_XX.UTF-8", nullptr, nullptr, "."},             // unknown: the fallback
        {nullptr, nullptr, nullptr, "."},                   // the C locale
    };
    const std::string global_before = std::setlocale(LC_NUMERIC, nullptr);
    for (const Case& c : cases) {
        const EnvironmentScope lc_all("LC_ALL", c.lc_all);
        const EnvironmentScope lc_numeric("LC_NUMERIC", c.lc_numeric);
        const EnvironmentScope lang("LANG", c.lang);
        EXPECT_EQ(UserDecimalSeparator(), std::string(c.separator))
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_numeric ? c.lc_numeric : "-") << " "
            << (c.lang ? c.lang : "-");
        // The process's own locale is not touched.
        EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), global_before);
    }
}

// The ps_AF case above proves the reading of a character of more than one byte
// only if that locale is there and its decimal point really is one.
TEST(UserDecimalSeparator, LongerDecimalPointCaseUsesAnInstalledLocale) {
    locale_t locale = newlocale(LC_NUMERIC_MASK, "ps_AF.UTF-8", static_cast<locale_t>(0));
    ASSERT_NE(locale, static_cast<locale_t>(0)) << "ps_AF.UTF-8 is not installed (scripts/install-deps.sh)";
    EXPECT_EQ(std::string(nl_langinfo_l(RADIXCHAR, locale)), "\u066b");
    freelocale(locale);
}

}  // namespace
