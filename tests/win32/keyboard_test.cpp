// The window's keyboard rules with real key presses: the first focus, Tab and
// Shift+Tab through the tab order, the arrow keys and Enter on a button, and
// Enter and Escape in an edit box.
#include "window_fixture.h"

namespace {

// Presses keys through the fixture's helpers and reads back which control has the focus, what is
// selected and what the boxes contain. FocusName and SelectionOf turn the window state into values
// that can be compared, and both Tab walks check against the one table kTabOrder. Where a button's
// work matters, the tests first fill Edit1, Edit3 and Edit5, and then look at Edit8, at Button1's
// enabled state or at the recorded error boxes.
class KeyboardTest : public WindowTest {
protected:
    // GetFocus sees only windows of the calling thread, so this must run on the thread that owns
    // the form. The result is "(none)" when no child has the focus, even if the form itself has
    // it.
    std::string FocusName() {
        for (const TForm1::Child& child : Form().Children())
            if (child.window == GetFocus()) return child.control->name;
        return "(none)";
    }
    // Packs the selection's start into the low word and its end into the high word, the layout
    // MAKELONG builds for the expected values.
    DWORD SelectionOf(const char* edit) { return static_cast<DWORD>(SendMessageW(Child(edit), EM_GETSEL, 0, 0)); }
};

constexpr const char* kTabOrder[] = {"Edit1", "Button1", "Edit3", "Edit6", "Button2", "Edit4",
                                     "Edit5", "Edit2",   "Edit7", "Edit8", "Edit9"};

TEST_F(KeyboardTest, FirstActivationFocusesEdit1WithItsTextSelected) {
    EXPECT_EQ(FocusName(), "Edit1");
    EXPECT_EQ(SelectionOf("Edit1"), MAKELONG(0, 1));
}

TEST_F(KeyboardTest, TabWalksTheTabOrderAndWrapsAround) {
    // The last round proves the wrap: after 11 Tabs the index is 11 % 11 = 0, Edit1 again.
    for (std::size_t i = 1; i <= std::size(kTabOrder); ++i) {
        PressKey(VK_TAB);
        const char* expected = kTabOrder[i % std::size(kTabOrder)];
        ASSERT_EQ(FocusName(), expected) << "after " << i << " Tabs";
        // Names starting with E are the edit boxes, where arriving by Tab must select the whole
        // text; a button has no selection to check.
        if (expected[0] == 'E') {
            const int length = GetWindowTextLengthW(Child(expected));
            EXPECT_EQ(SelectionOf(expected), static_cast<DWORD>(MAKELONG(0, length))) << expected;
        }
    }
}

TEST_F(KeyboardTest, ShiftTabWalksBackAndWrapsAround) {
    for (std::size_t i = 1; i <= std::size(kTabOrder); ++i) {
        PressKey(VK_TAB, /*shift=*/true);
        // Counts back from the end: one press gives (11 - 1) % 11 = 10, Edit9, and the eleventh
        // gives 0, Edit1.
        ASSERT_EQ(FocusName(), kTabOrder[(std::size(kTabOrder) - i) % std::size(kTabOrder)]) << i;
    }
}

TEST_F(KeyboardTest, ArrowKeysOnAButtonMoveLikeTab) {
    PressKey(VK_TAB);
    ASSERT_EQ(FocusName(), "Button1");
    PressKey(VK_RIGHT);
    EXPECT_EQ(FocusName(), "Edit3");
    // Each arrow key moves the focus away, so it is put back on Button2 before the next one.
    SetFocus(Child("Button2"));
    PressKey(VK_DOWN);
    EXPECT_EQ(FocusName(), "Edit4");
    SetFocus(Child("Button2"));
    PressKey(VK_LEFT);
    EXPECT_EQ(FocusName(), "Edit6");
    SetFocus(Child("Button2"));
    PressKey(VK_UP);
    EXPECT_EQ(FocusName(), "Edit6");
}

// Up goes as Left and Down as Right, Shift extending the selection; the focus stays.
TEST_F(KeyboardTest, ArrowKeysInAnEditBoxMoveTheCaret) {
    struct Case {
        WORD key;
        bool shift;
        int presses;
        WORD selectionStart;
        WORD selectionEnd;
    };
    // Each case starts with the caret at 3 in a text of 6 characters. Two Ups with Shift select 1
    // to 3, while five plain Ups stop at 0 and five Downs at 6.
    const Case cases[] = {
        {VK_LEFT, false, 1, 2, 2}, {VK_UP, false, 1, 2, 2},  {VK_RIGHT, false, 1, 4, 4},
        {VK_DOWN, false, 1, 4, 4}, {VK_UP, true, 2, 1, 3},   {VK_DOWN, true, 2, 3, 5},
        {VK_UP, false, 5, 0, 0},   {VK_DOWN, false, 5, 6, 6},
    };
    for (const char* edit : {"Edit5", "Edit8", "Edit7"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(edit) + " key " + std::to_string(c.key) + (c.shift ? " with Shift" : "") +
                         " x" + std::to_string(c.presses));
            SetText(edit, L"12,345");
            SetFocus(Child(edit));
            // Set after the focus has moved, so that nothing focusing does to the selection can
            // affect the starting point.
            SendMessageW(Child(edit), EM_SETSEL, 3, 3);
            for (int i = 0; i < c.presses; ++i) PressKey(c.key, c.shift);
            EXPECT_EQ(SelectionOf(edit), static_cast<DWORD>(MAKELONG(c.selectionStart, c.selectionEnd)));
            EXPECT_EQ(FocusName(), edit);
        }
    }
}

TEST_F(KeyboardTest, CtrlTabDoesNotMoveTheFocusNorTypeATab) {
    SetText("Edit1", L"12");
    SendMessageW(Child("Edit1"), EM_SETSEL, 2, 2);
    PressKeyWith(VK_CONTROL, VK_TAB);
    EXPECT_EQ(FocusName(), "Edit1");
    EXPECT_EQ(Narrow(Text("Edit1")), "12");
    SetFocus(Child("Button2"));
    PressKeyWith(VK_CONTROL, VK_TAB);
    EXPECT_EQ(FocusName(), "Button2");
}

// A key held down comes again and again: Enter clicks once per press, its
// repeats do nothing, so a held key brings one error box, not a stream of them.
TEST_F(KeyboardTest, EnterHeldDownOnAButtonClicksOnce) {
    SetFocus(Child("Button1"));
    HoldKey(VK_RETURN, 4);
    EXPECT_EQ(errorBoxes.size(), 1u);
    // A new press after the release counts again, so the total rises by exactly one.
    HoldKey(VK_RETURN, 4);
    EXPECT_EQ(errorBoxes.size(), 2u);
    EXPECT_EQ(FocusName(), "Button1");
}

TEST_F(KeyboardTest, EnterAndSpaceOnAFocusedButtonPressIt) {
    SetText("Edit1", L"1");
    SetText("Edit3", L"1");
    SetText("Edit5", L"1");
    SetFocus(Child("Button2"));
    PressKey(VK_RETURN);
    EXPECT_EQ(Narrow(Text("Edit8")), "4,18666666666667");
    EXPECT_FALSE(IsWindowEnabled(Child("Button1")));

    // Overwrites the result of Enter, so the same number below can only come from Space.
    SetText("Edit8", L"0");
    SetFocus(Child("Button2"));
    PressKey(VK_SPACE);
    EXPECT_EQ(Narrow(Text("Edit8")), "4,18666666666667");
}

// Neither button is the default or the cancel button: Enter and Escape in an
// edit box press nothing, and the box keeps its text.
TEST_F(KeyboardTest, EnterAndEscapeInAnEditBoxPressNothing) {
    // With these inputs a press of Button2 would write a result to Edit8, so the "0" found there
    // below shows that it was not pressed.
    SetText("Edit1", L"1");
    SetText("Edit3", L"1");
    SetText("Edit5", L"1");
    SendMessageW(Child("Edit1"), EM_SETSEL, 1, 1);
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    // Typed at the caret after the "1", the 7 shows that the box still has the focus and takes
    // input.
    PressKey('7');
    EXPECT_EQ(Narrow(Text("Edit1")), "17");
    EXPECT_EQ(Narrow(Text("Edit8")), "0");
    EXPECT_EQ(Narrow(Caption("Label22")), "Задача не решена.");
    EXPECT_TRUE(errorBoxes.empty());
    EXPECT_TRUE(IsWindowVisible(Form().Handle()));
}

TEST_F(KeyboardTest, AfterTheHintTabNeverStopsOnButton1) {
    SetText("Edit1", L"1");
    SetText("Edit3", L"1");
    SetText("Edit5", L"1");
    // This disables Button1, which otherwise stands between Edit1 and Edit3 in the tab order.
    Click("Button2");
    ASSERT_FALSE(IsWindowEnabled(Child("Button1")));
    SetFocus(Child("Edit1"));
    PressKey(VK_TAB);
    EXPECT_EQ(FocusName(), "Edit3");
    PressKey(VK_TAB, /*shift=*/true);
    EXPECT_EQ(FocusName(), "Edit1");
}

TEST_F(KeyboardTest, ClickingIntoAnEditBoxDoesNotSelectItsText) {
    SetText("Edit3", L"12345");
    const RECT rect = ChildRect(Child("Edit3"));
    // Four pixels inside the right edge lies beyond the end of the text, so the caret lands after
    // the fifth character.
    ClickAt({rect.right - 4, (rect.top + rect.bottom) / 2});
    ASSERT_TRUE(WaitUntil(App(), [&] { return FocusName() == "Edit3"; }));
    const DWORD selection = SelectionOf("Edit3");
    // Equal start and end mean that there is a caret but no selected text.
    EXPECT_EQ(LOWORD(selection), HIWORD(selection));
    EXPECT_EQ(LOWORD(selection), 5);
}

}  // namespace
