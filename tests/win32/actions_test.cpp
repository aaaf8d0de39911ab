// Both buttons on the real window under Russian regional settings, and the error
// box of every kind of failure, as text and caption and as a real message box.
#include "decimal_separator.h"
#include "window_fixture.h"

namespace {

class ActionsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_EQ(DecimalSeparatorSetting, ",") << "the tests run under a Russian user locale";
    }
    void TypeGivenValues(const wchar_t* r, const wchar_t* bigR, const wchar_t* v) {
        SetText("Edit1", r);
        SetText("Edit3", bigR);
        SetText("Edit5", v);
    }
};

TEST_F(ActionsTest, HintShowsMassVolumeAndDensityAndDisablesJudging) {
    TypeGivenValues(L"1", L"1", L"1");
    Click("Button2");
    EXPECT_EQ(Narrow(Text("Edit6")), "14992503748,1259");
    EXPECT_EQ(Narrow(Text("Edit8")), "4,18666666666667");
    EXPECT_EQ(Narrow(Text("Edit9")), "3581012041,74983");
    EXPECT_EQ(Narrow(Caption("Label29")), "Подсказка!");
    EXPECT_GT(FindLabel(Form(), "Label29")->rect.width, 4);
    EXPECT_FALSE(IsWindowEnabled(Child("Button1")));
    EXPECT_EQ(Narrow(Caption("Label22")), "Задача не решена.");
    EXPECT_TRUE(errorBoxes.empty());
}

// A separator outside ASCII ("№", 0xB9 in code page 1251, read as U+2116): the
// hint is written with it, and what is shown reads back.
TEST_F(ActionsTest, ASeparatorOutsideAsciiIsShownAndReadBack) {
    const std::string russian = DecimalSeparatorSetting;
    DecimalSeparatorSetting = "\u2116";
    TypeGivenValues(L"1", L"1", L"1");
    Click("Button2");
    EXPECT_EQ(Text("Edit6"), L"14992503748\u21161259");
    EXPECT_EQ(Text("Edit8"), L"4\u211618666666666667");
    EXPECT_EQ(Text("Edit9"), L"3581012041\u211674983");
    // The shown mass as the orbit radius is taken, and so is "1№5"; "1,5" is not.
    const std::wstring mass = Text("Edit6");
    TypeGivenValues(mass.c_str(), L"1", L"1");
    Click("Button2");
    TypeGivenValues(L"1\u21165", L"1", L"1");
    Click("Button2");
    EXPECT_TRUE(errorBoxes.empty());
    TypeGivenValues(L"1,5", L"1", L"1");
    Click("Button2");
    EXPECT_EQ(errorBoxes.size(), 1u);
    DecimalSeparatorSetting = russian;
}

TEST_F(ActionsTest, JudgingShowsTheVerdictAndWidensItsLabelToTheRight) {
    TypeGivenValues(L"1", L"1", L"1");
    SetText("Edit4", L"3581012041,74983");
    Click("Button1");
    EXPECT_EQ(Narrow(Caption("Label22")), "Задача решена верно!");
    const int correctWidth = FindLabel(Form(), "Label22")->rect.width;
    SetText("Edit4", L"1");
    Click("Button1");
    EXPECT_EQ(Narrow(Caption("Label22")), "Задача решена неверно!");
    EXPECT_GT(FindLabel(Form(), "Label22")->rect.width, correctWidth);
    EXPECT_EQ(FindLabel(Form(), "Label22")->rect.left, 392);
    EXPECT_TRUE(IsWindowEnabled(Child("Button1")));
    EXPECT_EQ(Narrow(Text("Edit6")), "0");
    EXPECT_TRUE(errorBoxes.empty());
}

struct FailureCase {
    const char* name;
    const wchar_t* r;
    const wchar_t* bigR;
    const wchar_t* v;
    const char* button;
    const char* shown;
};

// The caption is the title of the test program's file, planet-exercise-window-tests.exe, which keeps its first letter small.
const FailureCase kFailures[] = {
    {"fresh window, judging 0 / 0", L"0", L"0", L"0", "Button1", "Invalid floating point operation."},
    {"a letter", L"x", L"1", L"1", "Button2", "'x' is not a valid floating point value."},
    {"R of zero", L"1", L"0", L"1", "Button2", "Floating point division by zero."},
    {"a value beyond double", L"1e309", L"1", L"1", "Button2", "Floating point overflow."},
};

TEST_F(ActionsTest, AFailureShowsItsMessageCaptionedWithTheTitleAndChangesNothing) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        TypeGivenValues(c.r, c.bigR, c.v);
        errorBoxes.clear();
        const ExerciseFormState before = Form().ReadFormState();
        Click(c.button);
        ASSERT_EQ(errorBoxes.size(), 1u);
        EXPECT_EQ(Narrow(errorBoxes[0].text), c.shown);
        EXPECT_EQ(Narrow(errorBoxes[0].caption), "planet-exercise-window-tests");
        EXPECT_EQ(Form().ReadFormState(), before);
        EXPECT_EQ(Narrow(Caption("Label22")), "Задача не решена.");
    }
    // The arithmetic is clean again: the next action succeeds.
    TypeGivenValues(L"1", L"1", L"1");
    Click("Button2");
    EXPECT_EQ(Narrow(Text("Edit8")), "4,18666666666667");
}

// A long text of the user's shows its first and last 32 characters; a message
// that quotes one, in a message box that lays it out left to right, carries no mark.
TEST_F(ActionsTest, ALongQuotedTextIsShortenedInTheBox) {
    TypeGivenValues(std::wstring(40, L'a').append(40, L'b').c_str(), L"1", L"1");
    Click("Button2");
    ASSERT_EQ(errorBoxes.size(), 1u);
    EXPECT_EQ(errorBoxes[0].text, L"'" + std::wstring(32, L'a') + L"\u2026" + std::wstring(32, L'b') +
                                      L"' is not a valid floating point value.");
}

// The real box: owned by the application window, the stop icon and one OK; every
// other window disabled while it is up; the focus back where it was afterwards.
class RealErrorBoxTest : public ActionsTest {
protected:
    bool RealErrorBoxes() const override { return true; }
};

struct SeenBox {
    std::wstring caption;
    std::wstring text;
    HWND owner = nullptr;
    bool formEnabled = true;
    bool hasIcon = false;
    bool hasOk = false;
    bool hasCancel = false;
};

TEST_F(RealErrorBoxTest, TheBoxIsAStopBoxWithOneOkOwnedByTheApplicationWindow) {
    SetFocus(Child("Button1"));
    HWND form = Form().Handle();
    SeenBox seen;
    const bool found = CloseMessageBoxWhile([&] { PressKey(VK_SPACE); }, [&](HWND box) {
        wchar_t buffer[512] = {};
        GetWindowTextW(box, buffer, 512);
        seen.caption = buffer;
        GetDlgItemTextW(box, 0xFFFF, buffer, 512);
        seen.text = buffer;
        seen.owner = GetWindow(box, GW_OWNER);
        seen.formEnabled = IsWindowEnabled(form) != FALSE;
        // The icon's control: 20 on Windows, 1088 under wine.
        HWND icon = GetDlgItem(box, 0x14) != nullptr ? GetDlgItem(box, 0x14) : GetDlgItem(box, 0x440);
        seen.hasIcon = icon != nullptr && SendMessageW(icon, STM_GETICON, 0, 0) != 0;
        seen.hasOk = GetDlgItem(box, IDOK) != nullptr;
        seen.hasCancel = GetDlgItem(box, IDCANCEL) != nullptr || GetDlgItem(box, IDNO) != nullptr;
    });
    ASSERT_TRUE(found) << "no message box";
    EXPECT_EQ(Narrow(seen.caption), "planet-exercise-window-tests");
    EXPECT_EQ(Narrow(seen.text), "Invalid floating point operation.");
    EXPECT_EQ(seen.owner, App().Handle());
    EXPECT_FALSE(seen.formEnabled);
    EXPECT_TRUE(seen.hasIcon);
    EXPECT_TRUE(seen.hasOk);
    EXPECT_FALSE(seen.hasCancel);
    EXPECT_TRUE(IsWindowEnabled(form));
    EXPECT_TRUE(WaitUntil(App(), [&] { return GetFocus() == Child("Button1"); })) << "the focus is not back";
    EXPECT_EQ(Narrow(Caption("Label22")), "Задача не решена.");
}

}  // namespace
