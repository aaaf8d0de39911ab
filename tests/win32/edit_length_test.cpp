// Each edit box refuses an edit that would make its text longer than 32,767
// characters: typing past the limit, and a paste that would pass it, whole.
#include "edit_box.h"
#include "window_fixture.h"

namespace {

// Fills a box to or near kMaxEditLength, then pastes or types and compares the resulting length.
// SetText puts the starting text in place, EM_SETSEL sets the caret or the selection to be
// replaced, and SetClipboard supplies the text for WM_PASTE.
class EditLengthTest : public WindowTest {
protected:
    void SetClipboard(const std::wstring& text) {
        ASSERT_TRUE(OpenClipboard(Form().Handle()));
        EmptyClipboard();
        // The clipboard requires movable memory, and the extra character is the terminating zero.
        // Once SetClipboardData succeeds the system owns the block, so it is not freed here.
        HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
        std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
        SetClipboardData(CF_UNICODETEXT, data);
        CloseClipboard();
    }
    int Length(const char* edit) { return GetWindowTextLengthW(Child(edit)); }
};

TEST_F(EditLengthTest, APasteThatWouldPassTheLimitIsRefusedWhole) {
    SetText("Edit1", std::wstring(32000, L'1'));
    SendMessageW(Child("Edit1"), EM_SETSEL, 32000, 32000);
    // 32000 + 768 = 32768 is one too many, and nothing is inserted, not even the part that would
    // fit. 767 gives exactly 32767 and is accepted.
    SetClipboard(std::wstring(768, L'2'));
    SendMessageW(Child("Edit1"), WM_PASTE, 0, 0);
    EXPECT_EQ(Length("Edit1"), 32000);
    SetClipboard(std::wstring(767, L'2'));
    SendMessageW(Child("Edit1"), WM_PASTE, 0, 0);
    EXPECT_EQ(Length("Edit1"), kMaxEditLength);
}

TEST_F(EditLengthTest, APasteOverASelectionCountsWhatItReplaces) {
    SetText("Edit3", std::wstring(kMaxEditLength, L'1'));
    SendMessageW(Child("Edit3"), EM_SETSEL, 0, 10);
    SetClipboard(std::wstring(10, L'2'));
    SendMessageW(Child("Edit3"), WM_PASTE, 0, 0);
    EXPECT_EQ(Length("Edit3"), kMaxEditLength);
    // Ten new characters and then an old one: the selection was replaced, not merely left alone at
    // the same length.
    EXPECT_EQ(Narrow(Text("Edit3")).substr(0, 11), "22222222221");
}

TEST_F(EditLengthTest, TypingPastTheLimitIsRefused) {
    SetFocus(Child("Edit5"));
    SetText("Edit5", std::wstring(kMaxEditLength, L'1'));
    SendMessageW(Child("Edit5"), EM_SETSEL, kMaxEditLength, kMaxEditLength);
    PressKey('2');
    EXPECT_EQ(Length("Edit5"), kMaxEditLength);
    // With one character selected the full box has room again: 32767 - 1 + 1.
    SendMessageW(Child("Edit5"), EM_SETSEL, 0, 1);
    PressKey('3');
    EXPECT_EQ(Length("Edit5"), kMaxEditLength);
    EXPECT_EQ(Narrow(Text("Edit5")).substr(0, 2), "31");
}

}  // namespace
