// The window's tests run inside the program's own application object, on Qt's
// offscreen platform unless the arguments name another, with "," as the decimal
// separator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "application.h"
#include "decimal_separator.h"
#include "extended.h"

namespace {

// CTest gives the tests it discovers one environment variable that survives;
// the others come as arguments --env=NAME=VALUE and are set here, before the
// application object reads them, over the defaults (the offscreen platform).
void SetEnvironmentFromArguments(int argc, char** argv) {
    const std::string prefix = "--env=";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=', prefix.size());
        if (argument.rfind(prefix, 0) != 0 || equals == std::string::npos) continue;
        setenv(argument.substr(prefix.size(), equals - prefix.size()).c_str(), argument.substr(equals + 1).c_str(), 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // Russian number settings, whatever the shell's locale, read as at start-up.
    unsetenv("LC_ALL");
    setenv("LC_NUMERIC", "ru_RU.UTF-8", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    SetEnvironmentFromArguments(argc, argv);
    ResetArithmeticEnvironment();
    ReadDecimalSeparator();
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
