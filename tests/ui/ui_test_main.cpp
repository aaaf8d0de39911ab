// The window's tests run inside the program's own application object, on Qt's
// offscreen platform, with "," as the decimal separator.
#include <gtest/gtest.h>

#include <cstdlib>

#include "application.h"
#include "decimal_separator.h"
#include "extended.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // Russian number settings, whatever the shell's locale, read as at start-up.
    unsetenv("LC_ALL");
    setenv("LC_NUMERIC", "ru_RU.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ResetArithmeticEnvironment();
    ReadDecimalSeparator();
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
