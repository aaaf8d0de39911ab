// The application's title from the program file's name, with a lower case that
// lowers ASCII and shows what it was given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_rule.h"

namespace {

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

TEST(ApplicationTitleTest, CutsAtTheFirstDotAndLowersAllButTheFirstCharacter) {
    struct Case {
        const char* fileName;
        const char* title;
    };
    const Case cases[] = {
        {"planet-exercise", "planet-exercise"}, {"MYPROG.EXE", "Myprog"}, {"a.b.exe", "a"},
        {"PROG", "Prog"},                       {".hidden", ""},          {"", ""},
        {"X", "X"},
    };
    for (const Case& c : cases) EXPECT_EQ(ApplicationTitle(c.fileName, AsciiLower), c.title) << c.fileName;
}

// "З" is two bytes of UTF-8: both are kept, and the rest goes to the lower case whole.
TEST(ApplicationTitleTest, KeepsTheWholeFirstCharacterOfAnyScript) {
    std::vector<std::string> lowered;
    const auto recording = [&lowered](std::string_view text) {
        lowered.emplace_back(text);
        return std::string("адача");
    };
    EXPECT_EQ(ApplicationTitle("ЗАДАЧА.EXE", recording), "Задача");
    EXPECT_EQ(lowered, std::vector<std::string>{"АДАЧА"});
}

}  // namespace
