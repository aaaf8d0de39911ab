// What any program on the accessibility bus may ask of an edit box: ranges that
// are not ranges of its text and texts past its limit change nothing, whatever
// the numbers (what it reads: accessible_text_query_test.cpp). (Qt's bridge passes AT-SPI's offsets and texts
// through as they come: DeleteText to deleteText, InsertText and PasteText to
// insertText, SetTextContents to replaceText over the whole text.)
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <climits>
#include <functional>

#include "edit_limit.h"
#include "form_fixture.h"

namespace {

// The accessibility interfaces take int offsets, so the limit is brought to int once here. The
// cases derive their lengths from it: with ten digits already in the box, kLimit - 10 more
// characters fill it exactly and kLimit - 9 are one too many.
constexpr int kLimit = static_cast<int>(kMaxEditLength);
// Each character equals its own index, so a result shows which positions an edit touched. Offsets
// 0 to 10 lie in this text, 10 being the place after the last digit.
const QString kDigits = QStringLiteral("0123456789");

class AccessibleEditBoundsTest : public FormTest {
protected:
    // Edit1 holding "0123456789", as a screen reader reaches it.
    QAccessibleInterface& Edit1WithDigits() {
        // Setting the text on every call lets each case start from the same ten digits, whatever
        // the case before it left behind.
        Form().Edit1->setText(kDigits);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Form().Edit1);
        EXPECT_NE(iface, nullptr);
        EXPECT_NE(iface->editableTextInterface(), nullptr);
        EXPECT_NE(iface->textInterface(), nullptr);
        return *iface;
    }
};

QString Sevens(qsizetype length) { return QString(length, QLatin1Char('7')); }

// Each table row holds an edit as a function, run only in the loop below against a freshly filled
// Edit1, and the whole text expected afterwards. A refused edit is expected to leave all ten
// digits, not a clipped or shortened result.
TEST_F(AccessibleEditBoundsTest, AChangeOutsideTheTextOrPastTheLimitLeavesTheTextAsItWas) {
    using Edit = std::function<void(QAccessibleInterface&)>;
    const auto remove = [](int start, int end) -> Edit {
        // Captures are by value because the returned function runs after this builder's parameters
        // are gone.
        return [=](QAccessibleInterface& i) { i.editableTextInterface()->deleteText(start, end); };
    };
    const auto insert = [](int at, QString text) -> Edit {
        return [=](QAccessibleInterface& i) { i.editableTextInterface()->insertText(at, text); };
    };
    // A paste over the bus inserts the clipboard's text.
    const auto paste = [](int at, QString text) -> Edit {
        // This overwrites the application's clipboard, then inserts what is read back from it.
        return [=](QAccessibleInterface& i) {
            QGuiApplication::clipboard()->setText(text);
            i.editableTextInterface()->insertText(at, QGuiApplication::clipboard()->text());
        };
    };
    // Setting the text contents replaces the whole text.
    const auto setContents = [](QString text) -> Edit {
        return [=](QAccessibleInterface& i) {
            // The end of the range is counted when the edit runs, so it covers the text the box
            // holds then, not when the table was built.
            i.editableTextInterface()->replaceText(0, i.textInterface()->characterCount(), text);
        };
    };
    const auto replace = [](int start, int end, QString text) -> Edit {
        return [=](QAccessibleInterface& i) { i.editableTextInterface()->replaceText(start, end, text); };
    };
    const auto setValue = [](QString text) -> Edit {
        // This goes through the general interface's setText instead of the editable text
        // interface, so the limit is checked on that path too.
        return [=](QAccessibleInterface& i) { i.setText(QAccessible::Value, text); };
    };
    struct Case {
        const char* name;
        Edit edit;
        QString result;
    };
    // The end of a range is exclusive: (2, 5) removes 2, 3 and 4. (8, 11) is refused whole, though
    // 8 and 9 exist. Replacing (0, 2) leaves eight digits, so kLimit - 8 new characters reach the
    // limit and kLimit - 7 exceed it. The cases of 100000 characters need a limit below 100010.
    const Case cases[] = {
        {"delete (9, 0)", remove(9, 0), kDigits},
        {"delete (0, -24)", remove(0, -24), kDigits},
        {"delete (0, -2000000000)", remove(0, -2000000000), kDigits},
        {"delete (0, -100000)", remove(0, -100000), kDigits},
        {"delete (INT_MAX, INT_MIN)", remove(INT_MAX, INT_MIN), kDigits},
        {"delete (INT_MIN, INT_MAX)", remove(INT_MIN, INT_MAX), kDigits},
        {"delete (-1, 3)", remove(-1, 3), kDigits},
        {"delete (8, 11)", remove(8, 11), kDigits},
        {"delete (2, 5)", remove(2, 5), QStringLiteral("0156789")},
        {"delete (10, 10)", remove(10, 10), kDigits},
        {"delete (0, 10)", remove(0, 10), QString()},
        {"insert at -1", insert(-1, QStringLiteral("5")), kDigits},
        {"insert at 11", insert(11, QStringLiteral("5")), kDigits},
        {"insert at INT_MIN", insert(INT_MIN, QStringLiteral("5")), kDigits},
        {"insert at 10", insert(10, QStringLiteral("5")), kDigits + QStringLiteral("5")},
        {"insert of 100000 characters", insert(0, Sevens(100'000)), kDigits},
        {"insert to one past the limit", insert(0, Sevens(kLimit - 9)), kDigits},
        {"insert to the limit", insert(0, Sevens(kLimit - 10)), Sevens(kLimit - 10) + kDigits},
        {"paste of 100000 characters", paste(5, Sevens(100'000)), kDigits},
        {"paste to the limit", paste(5, Sevens(kLimit - 10)), kDigits.left(5) + Sevens(kLimit - 10) + kDigits.mid(5)},
        {"set-text of 10 M characters", setContents(Sevens(10'000'000)), kDigits},
        {"set-text one past the limit", setContents(Sevens(kLimit + 1)), kDigits},
        {"set-text at the limit", setContents(Sevens(kLimit)), Sevens(kLimit)},
        {"replace (3, 1)", replace(3, 1, QStringLiteral("5")), kDigits},
        {"replace (0, 2) to one past the limit", replace(0, 2, Sevens(kLimit - 7)), kDigits},
        {"replace (0, 2) to the limit", replace(0, 2, Sevens(kLimit - 8)), Sevens(kLimit - 8) + kDigits.mid(2)},
        {"value one past the limit", setValue(Sevens(kLimit + 1)), kDigits},
        {"value at the limit", setValue(Sevens(kLimit)), Sevens(kLimit)},
    };
    for (const Case& c : cases) {
        QAccessibleInterface& edit1 = Edit1WithDigits();
        c.edit(edit1);
        const QString text = Form().Edit1->text();
        EXPECT_EQ(text.size(), c.result.size()) << c.name;
        // Comparing inside EXPECT_TRUE makes a failure print the case's name instead of two texts
        // that may be as long as the limit.
        EXPECT_TRUE(text == c.result) << c.name;
        EXPECT_EQ(edit1.textInterface()->characterCount(), c.result.size()) << c.name;
    }
}

TEST_F(AccessibleEditBoundsTest, ASelectionOrScrollOutsideTheTextMovesNothing) {
    struct Case {
        int start;
        int end;
        QString selected;  // by setSelection(0, start, end); "" where it selects nothing
    };
    // (10, 10) lies within the text but is empty, while (-5, 3) must select nothing rather than be
    // clipped to (0, 3).
    const Case cases[] = {
        {2, 5, QStringLiteral("234")}, {0, 10, kDigits},  {10, 10, QString()},       {9, 0, QString()},
        {0, -24, QString()},           {-5, 3, QString()}, {-5, INT_MAX, QString()}, {8, 11, QString()},
        {INT_MAX, INT_MIN, QString()}, {INT_MIN, INT_MAX, QString()},
    };
    for (const Case& c : cases) {
        QAccessibleInterface& edit1 = Edit1WithDigits();
        QAccessibleTextInterface& text = *edit1.textInterface();
        // 4 is neither end of any range in the table, so a cursor moved to one of them is noticed.
        Form().Edit1->setCursorPosition(4);
        text.setSelection(0, c.start, c.end);
        EXPECT_EQ(Form().Edit1->selectedText(), c.selected) << c.start << ", " << c.end;
        // The selection call may have moved the cursor, so both are reset before scrolling is
        // tried on its own.
        Form().Edit1->deselect();
        Form().Edit1->setCursorPosition(4);
        text.scrollToSubstring(c.start, c.end);
        // Only refused ranges are held to leave the cursor alone: valid ones have selected text,
        // and (10, 10) is left out by its equal ends.
        if (c.selected.isEmpty() && c.start != c.end) {
            EXPECT_EQ(Form().Edit1->cursorPosition(), 4) << c.start << ", " << c.end;
        }
        EXPECT_EQ(Form().Edit1->text(), kDigits);
    }
    QAccessibleTextInterface& text = *Edit1WithDigits().textInterface();
    // -1 and 11 are the nearest positions outside the ten digits, and the extremes of int follow.
    // Each must leave the cursor at 4.
    for (const int position : {-1, 11, INT_MIN, INT_MAX}) {
        Form().Edit1->setCursorPosition(4);
        text.setCursorPosition(position);
        EXPECT_EQ(text.cursorPosition(), 4) << position;
    }
    // The place after the last character is still a valid cursor position.
    text.setCursorPosition(10);
    EXPECT_EQ(text.cursorPosition(), 10);
}

}  // namespace
