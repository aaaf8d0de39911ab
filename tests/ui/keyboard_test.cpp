// The window's keyboard: initial focus, the tab order, selection on entry, the
// keys that press a button and those that must not.
#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QStringList>
#include <string>
#include <utility>

#include "form_fixture.h"

namespace {

// Tests here start from FormTest's fresh window, so focus, text and button states never carry over
// from one test to the next. ButtonKeyTest derives from this class too.
class KeyboardTest : public FormTest {
protected:
    // Sends each press to whichever control has the focus at that moment, so the walk follows the
    // focus as a user's keys would. The names are recorded after each press: the starting control
    // is not in the result unless the walk comes back to it.
    QStringList WalkFocus(Qt::Key key, int presses) {
        QStringList visited;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << FocusName();
        }
        return visited;
    }
};

// Listed from Edit1, where the focus starts, as both walk tests derive their expectations from it.
// They press 11 times because it has 11 names; a control added here needs that count raised as
// well.
const QStringList kTabOrder = {"Edit1", "Button1", "Edit3", "Edit6", "Button2", "Edit4",
                               "Edit5", "Edit2",   "Edit7", "Edit8", "Edit9"};

TEST_F(KeyboardTest, StartsInEdit1WithItsTextSelectedSoTypingReplacesIt) {
    EXPECT_EQ(FocusName(), "Edit1");
    EXPECT_EQ(Form().Edit1->selectedText(), "0");
    // Without the selection the typed digits would join the "0" instead of replacing it.
    QTest::keyClicks(Form().Edit1, "42");
    EXPECT_EQ(Text(Form().Edit1), "42");
}

TEST_F(KeyboardTest, TabWalksTheTabOrderAndWrapsAround) {
    // The first press already leaves Edit1, so the expected walk begins at Button1 and Edit1 moves
    // to the end, reached by the eleventh press.
    QStringList expected = kTabOrder.mid(1);
    expected << "Edit1";
    EXPECT_EQ(WalkFocus(Qt::Key_Tab, 11), expected);
}

TEST_F(KeyboardTest, ShiftTabWalksBackAndWrapsAround) {
    QStringList expected;
    // Plain reversal is enough going backwards: the first press from Edit1 wraps to Edit9, and the
    // eleventh arrives at Edit1 again.
    for (auto it = kTabOrder.rbegin(); it != kTabOrder.rend(); ++it) expected << *it;
    EXPECT_EQ(WalkFocus(Qt::Key_Backtab, 11), expected);
}

TEST_F(KeyboardTest, TabNeverStopsOnButton1AfterAHint) {
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "1"));  // both actions accept them
    Click(Form().Button2);
    ASSERT_FALSE(Form().Button1->isEnabled());
    Form().Edit1->setFocus(Qt::TabFocusReason);
    // With Button1 disabled the cycle has 10 stops, so 22 presses go round twice and two further.
    // Edit1 is reached at presses 10 and 20, hence the count of 2 below. The backward walk starts
    // where this one ends, on Edit6, and also covers more than two rounds.
    const QStringList forward = WalkFocus(Qt::Key_Tab, 22);
    const QStringList backward = WalkFocus(Qt::Key_Backtab, 22);
    EXPECT_FALSE(forward.contains("Button1"));
    EXPECT_FALSE(backward.contains("Button1"));
    EXPECT_EQ(forward.first(), "Edit3");
    EXPECT_EQ(forward.count("Edit1"), 2);
}

TEST_F(KeyboardTest, CtrlTabDoesNotMoveTheFocus) {
    QTest::keyClick(Form().Edit1, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(FocusName(), "Edit1");
}

TEST_F(KeyboardTest, KeyboardEntrySelectsTheWholeTextAndAClickDoesNot) {
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit3, QStringLiteral("12,5")));
    // Moves the focus out of Edit3, so that the selection checked below comes from entering the
    // box again and not from the typing.
    Form().Edit1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form().Edit1, Qt::Key_Tab);  // Button1
    QTest::keyClick(Form().Button1, Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "Edit3");
    EXPECT_EQ(Form().Edit3->selectedText(), "12,5");
    QTest::keyClick(Form().Edit3, Qt::Key_Backtab);  // Button1
    QTest::keyClick(Form().Button1, Qt::Key_Right);  // an arrow on a button is keyboard entry too
    EXPECT_EQ(Form().Edit3->selectedText(), "12,5");

    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit6, QStringLiteral("777")));
    // Edit6 still has the focus from the typing; leaving it first makes the click an entry into
    // the box.
    Form().Edit1->setFocus(Qt::TabFocusReason);
    Click(Form().Edit6);
    EXPECT_EQ(FocusName(), "Edit6");
    EXPECT_TRUE(Form().Edit6->selectedText().isEmpty());
}

// KeyboardTest already descends from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ButtonKeyTest : public KeyboardTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(ButtonKeyTest, PressesTheFocusedButton) {
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "1"));  // both actions accept them
    Form().Button2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form().Button2, GetParam());
    EXPECT_EQ(Text(Form().Edit8), "4,18666666666667");
    EXPECT_EQ(Text(Form().Label29), "Подсказка!");
}

INSTANTIATE_TEST_SUITE_P(EnterAndSpace, ButtonKeyTest,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space),
                         [](const ::testing::TestParamInfo<Qt::Key>& info) {
                             // The returned text ends the test's name, which must be unique within
                             // the suite. Space is the default, so a further key needs its own
                             // case or it would repeat that name.
                             switch (info.param) {
                                 case Qt::Key_Return:
                                     return std::string("Return");
                                 case Qt::Key_Enter:
                                     return std::string("Enter");
                                 default:
                                     return std::string("Space");
                             }
                         });

// A key held down sends its press again and again: Enter clicks once per press,
// its repeats do nothing, whatever the button; a new press clicks again.
TEST_F(KeyboardTest, EnterHeldDownOnAButtonClicksOnce) {
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "1"));
    // Button1 has to come first: pressing Button2 gives the hint, which disables Button1.
    for (QPushButton* button : {Form().Button1, Form().Button2}) {
        SCOPED_TRACE(button->objectName().toStdString());
        button->setFocus(Qt::TabFocusReason);
        QSignalSpy clicks(button, &QPushButton::clicked);
        for (int press = 1; press <= 2; ++press) {
            for (int repeat = 0; repeat < 5; ++repeat) {
                // Only the first of the five events is a true press; the other four carry the
                // auto-repeat flag. Ten key-down events per button thus make two clicks.
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(QChar('\r')), repeat > 0);
                QApplication::sendEvent(button, &down);
            }
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(QChar('\r')));
            QApplication::sendEvent(button, &up);
            EXPECT_EQ(clicks.count(), press);
        }
    }
}

TEST_F(KeyboardTest, EnterAndEscapeInAnEditBoxPressNoButton) {
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "1"));  // both actions accept them
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit4, QStringLiteral("1")));
    for (TEdit* edit : {Form().Edit1, Form().Edit4, Form().Edit9}) {
        edit->setFocus(Qt::TabFocusReason);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            // Should a key press a button after all and raise the error box, the capture closes
            // it, so the test fails here instead of waiting on the box.
            const ShownBox box = CaptureErrorBox([&] { QTest::keyClick(edit, key); });
            EXPECT_FALSE(box.shown);
        }
    }
    // A press of Button2 would have filled Edit8 and Label29, as ButtonKeyTest shows with the same
    // given values.
    EXPECT_EQ(Text(Form().Edit8), "0");
    EXPECT_EQ(Text(Form().Label29), "");
    EXPECT_EQ(Text(Form().Label22), "Задача не решена.");
}

TEST_F(KeyboardTest, EscapeOnAButtonPressesNothing) {
    ASSERT_NO_FATAL_FAILURE(TypeGivenValues("1", "1", "1"));  // both actions accept them
    Form().Button2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form().Button2, Qt::Key_Escape);
    EXPECT_EQ(Text(Form().Edit8), "0");
    EXPECT_EQ(FocusName(), "Button2");
}

TEST_F(KeyboardTest, ArrowKeysOnAButtonMoveTheFocusAlongTheTabOrder) {
    struct Case {
        // A pointer to member, so the table names a button without needing a window; it is applied
        // to the current form in the loop.
        QPushButton* TForm1::*button;
        Qt::Key key;
        const char* reached;
    };
    const Case cases[] = {
        {&TForm1::Button1, Qt::Key_Right, "Edit3"}, {&TForm1::Button1, Qt::Key_Down, "Edit3"},
        {&TForm1::Button1, Qt::Key_Left, "Edit1"},  {&TForm1::Button1, Qt::Key_Up, "Edit1"},
        {&TForm1::Button2, Qt::Key_Down, "Edit4"},  {&TForm1::Button2, Qt::Key_Up, "Edit6"},
    };
    for (const Case& c : cases) {
        QPushButton* button = Form().*c.button;
        // The previous case's arrow moved the focus away, so each case puts it back on its button.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, c.key);
        EXPECT_EQ(FocusName(), c.reached) << button->objectName().toStdString() << " key " << c.key;
    }
}

// Up goes as Left and Down as Right, Shift extending the selection, in a given
// quantity's box, a hint box and a solution box alike; the focus stays.
TEST_F(KeyboardTest, ArrowKeysInAnEditBoxMoveTheCaret) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int presses;
        int caret;
        const char* selected;
    };
    // Every case starts with the caret at 3 in "12,345", between the comma and the 3. Two presses
    // of Shift+Up reach 1 and select "2,"; two of Shift+Down reach 5 and select "34". Five plain
    // presses run into the ends and stop at 0 or 6. The keypad modifier must change nothing.
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, 1, 2, ""},       {Qt::Key_Up, Qt::NoModifier, 1, 2, ""},
        {Qt::Key_Right, Qt::NoModifier, 1, 4, ""},      {Qt::Key_Down, Qt::NoModifier, 1, 4, ""},
        {Qt::Key_Up, Qt::ShiftModifier, 2, 1, "2,"},    {Qt::Key_Down, Qt::ShiftModifier, 2, 5, "34"},
        {Qt::Key_Up, Qt::NoModifier, 5, 0, ""},         {Qt::Key_Down, Qt::NoModifier, 5, 6, ""},
        {Qt::Key_Up, Qt::KeypadModifier, 1, 2, ""},     {Qt::Key_Down, Qt::KeypadModifier, 1, 4, ""},
    };
    for (TEdit* edit : {Form().Edit5, Form().Edit8, Form().Edit7}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(edit->objectName().toStdString() + " key " + std::to_string(c.key) + " x" +
                         std::to_string(c.presses));
            // Retyping before each case gives it the same text and no selection left by the one
            // before.
            ASSERT_NO_FATAL_FAILURE(Type(edit, QStringLiteral("12,345")));
            edit->setCursorPosition(3);
            for (int i = 0; i < c.presses; ++i) QTest::keyClick(edit, c.key, c.modifiers);
            EXPECT_EQ(edit->cursorPosition(), c.caret);
            EXPECT_EQ(edit->selectedText().toStdString(), c.selected);
            EXPECT_EQ(FocusName(), edit->objectName());
        }
    }
}

// With Ctrl too, Up does what Left does (a word back) and Down what Right does.
TEST_F(KeyboardTest, UpAndDownInAnEditBoxTakeTheModifiersOfLeftAndRight) {
    // Types the text anew on each call, so the two calls compared below do not depend on their
    // order. An ASSERT macro cannot be used in a lambda that returns a value, hence the EXPECT
    // form.
    const auto after = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, int start) {
        EXPECT_NO_FATAL_FAILURE(Type(Form().Edit9, QStringLiteral("123 456")));
        Form().Edit9->setCursorPosition(start);
        QTest::keyClick(Form().Edit9, key, modifiers);
        return std::pair(Form().Edit9->cursorPosition(), Form().Edit9->selectedText());
    };
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        SCOPED_TRACE(modifiers.toInt());
        EXPECT_EQ(after(Qt::Key_Up, modifiers, 7), after(Qt::Key_Left, modifiers, 7));
        EXPECT_EQ(after(Qt::Key_Down, modifiers, 0), after(Qt::Key_Right, modifiers, 0));
        // Equality alone would also hold if neither key moved the caret. From 7, the end of "123
        // 456", a word back is 4, the start of "456", with or without Shift.
        EXPECT_EQ(after(Qt::Key_Up, modifiers, 7).first, 4);
    }
}

}  // namespace
