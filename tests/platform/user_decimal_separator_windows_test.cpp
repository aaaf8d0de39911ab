// The separator from the regional settings of the thread's locale. Run once per
// user locale: PLANET_USER_LOCALE names the locale the caller started wine in
// (wine takes it from LC_ALL) and PLANET_USER_SEPARATOR that locale's separator.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "decimal_separator.h"

namespace {

const LCID kRussian = MAKELCID(MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA), SORT_DEFAULT);
const LCID kEnglishUs = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);
const LCID kGerman = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);
const LCID kJapanese = MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), SORT_DEFAULT);

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Each test starts in the user's default locale and leaves the thread's
// locale and the user's own decimal setting as it found them.
class UserDecimalSeparatorTest : public testing::Test {
protected:
    void SetUp() override {
        userSeparator_ = Variable("PLANET_USER_SEPARATOR");
        ASSERT_EQ(userSeparator_.size(), 1U) << "PLANET_USER_SEPARATOR names the user locale's separator";
        wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
        ASSERT_GT(GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH), 0);
        const std::string expected = Variable("PLANET_USER_LOCALE");
        ASSERT_EQ(std::wstring(name), std::wstring(expected.begin(), expected.end()))
            << "wine did not start in the user locale the test was given";
        ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, savedSetting_, sizeof savedSetting_), 0);
        SetThreadLocale(LOCALE_USER_DEFAULT);
    }
    void TearDown() override {
        SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, savedSetting_);
        SetThreadLocale(LOCALE_USER_DEFAULT);
    }

    std::string userSeparator_;
    char savedSetting_[16] = {};
};

TEST_F(UserDecimalSeparatorTest, StartUpReadTakesTheUserLocalesSeparator) {
    DecimalSeparatorSetting = "?";
    ReadDecimalSeparator();
    EXPECT_EQ(DecimalSeparatorSetting, userSeparator_);
}

TEST_F(UserDecimalSeparatorTest, ReadsTheThreadsLocaleNotTheUsers) {
    const struct {
        LCID locale;
        const char* separator;
    } cases[] = {{kRussian, ","}, {kEnglishUs, "."}, {kGerman, ","}, {kJapanese, "."}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SetThreadLocale(c.locale));
        EXPECT_EQ(UserDecimalSeparator(), c.separator) << std::hex << c.locale;
    }
}

TEST_F(UserDecimalSeparatorTest, RereadAfterSettingsChangeReturnsToTheUserDefaultLocale) {
    const LCID other = userSeparator_ == "," ? kEnglishUs : kRussian;
    ASSERT_TRUE(SetThreadLocale(other));
    ReadDecimalSeparator();
    EXPECT_NE(DecimalSeparatorSetting, userSeparator_);
    RereadDecimalSeparator();
    EXPECT_EQ(DecimalSeparatorSetting, userSeparator_);
    EXPECT_EQ(GetThreadLocale(), GetUserDefaultLCID());
}

// The user's own setting, as the regional settings' dialog stores it: one
// character is taken; one too long for the two-character buffer, or none, gives
// the full stop.
TEST_F(UserDecimalSeparatorTest, UsersOwnSettingIsTakenWhenItFitsOneCharacter) {
    const struct {
        const char* setting;
        const char* separator;
    } cases[] = {{";", ";"}, {"'", "'"}, {",,", "."}, {"::", "."}, {"", "."}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.setting)) << c.setting;
        EXPECT_EQ(UserDecimalSeparator(), c.separator) << '"' << c.setting << '"';
    }
}

// A setting outside ASCII, one byte in the thread's ANSI code page, is taken as
// the character it is there, in UTF-8; one that the code page has no byte for,
// or that takes two bytes, gives the full stop, and so does a character that
// stands for none.
TEST_F(UserDecimalSeparatorTest, ASettingOutsideAsciiIsReadAsTheCharacterItIs) {
    const struct {
        const wchar_t* setting;
        const char* in1251;  // Russian: code page 1251
        const char* in1252;  // English: code page 1252
    } cases[] = {
        {L"\u2116", "\u2116", "."},  // "№": 0xB9 in 1251, none in 1252
        {L"\u0436", "\u0436", "."},  // "ж": 0xE6 in 1251
        {L"\u00B7", "\u00B7", "\u00B7"},  // "·": 0xB7 in both
        {L"\u066B", ".", "."},  // "٫": in neither
        {L"?", "?", "?"},
    };
    wchar_t codePage[8] = {};
    ASSERT_GT(GetLocaleInfoW(GetThreadLocale(), LOCALE_IDEFAULTANSICODEPAGE, codePage, 8), 0);
    const std::wstring page = codePage;
    ASSERT_TRUE(page == L"1251" || page == L"1252") << "a user locale of another code page";
    for (const auto& c : cases) {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.setting));
        EXPECT_EQ(UserDecimalSeparator(), page == L"1251" ? c.in1251 : c.in1252)
            << std::hex << static_cast<unsigned>(c.setting[0]);
    }
}

}  // namespace
