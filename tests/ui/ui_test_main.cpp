// The window's tests run inside the program's own application object, on Qt's
// offscreen platform.
#include <gtest/gtest.h>

#include "application.h"
#include "extended.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    ResetArithmeticEnvironment();
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
