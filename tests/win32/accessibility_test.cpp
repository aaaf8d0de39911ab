// What a screen reader has of the window: the names of the edit boxes, the
// buttons' descriptions after a press, and the press announced.
#include <oleacc.h>

#include "expected_behaviour.h"
#include "wide_text.h"
#include "window_fixture.h"

namespace {

class AccessibilityTest : public WindowTest {
protected:
    // The name a reader reads for a control, through Active Accessibility.
    std::string AccessibleName(HWND window) {
        IAccessible* accessible = nullptr;
        if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                              reinterpret_cast<void**>(&accessible))))
            return "(no object)";
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        const HRESULT result = accessible->get_accName(self, &name);
        std::string text = result == S_OK && name != nullptr ? Narrow(name) : "(no name)";
        SysFreeString(name);
        accessible->Release();
        return text;
    }
};

// Where the system keeps dynamic annotations, the reader reads the names; wine
// 8.0 answers SetHwndPropStr with E_NOTIMPL, which this test then reports and skips.
TEST_F(AccessibilityTest, AReaderReadsEachEditBoxByItsName) {
    if (!Accessibility().Annotated()) GTEST_SKIP() << "the system keeps no dynamic annotation (wine 8.0: SetHwndPropStr is not implemented)";
    EXPECT_EQ(AccessibleName(Child("Edit1")), "Радиус орбиты спутника r, М");
    EXPECT_EQ(AccessibleName(Child("Edit9")), "Подсказка: р, Гр/м³");
}

TEST_F(AccessibilityTest, ButtonsAreReadByTheirCaptions) {
    EXPECT_EQ(AccessibleName(Child("Button1")), "Вывести результат");
    EXPECT_EQ(AccessibleName(Child("Button2")), "Вывести подсказку");
}

// Whether the system has UI Automation's notification, which wine 8.0 lacks.
bool SystemHasNotification() {
    HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    if (automation == nullptr) return false;
    const bool has = GetProcAddress(automation, "UiaRaiseNotificationEvent") != nullptr;
    FreeLibrary(automation);
    return has;
}

// What every front end must say (expected_behaviour.h): after each press the
// descriptions the buttons were given and the text that reached the system's
// notification; each case on a fresh window.
TEST_F(AccessibilityTest, EachPressIsHeardInTheWordsOfEveryFrontEnd) {
    const bool notifies = SystemHasNotification();
    for (const AnnouncementCase& c : kAnnouncementCases) {
        SCOPED_TRACE(c.name);
        if (&c != &kAnnouncementCases[0]) {
            TearDown();
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        EXPECT_EQ(Narrow(Accessibility().DescriptionOf(Child("Button1"))), kFreshButton1Description);
        EXPECT_EQ(Narrow(Accessibility().DescriptionOf(Child("Button2"))), kFreshButton2Description);
        const std::pair<const char*, const char*> typed[] = {
            {"Edit1", c.typed.Edit1}, {"Edit3", c.typed.Edit3}, {"Edit5", c.typed.Edit5}, {"Edit4", c.typed.Edit4}};
        for (const auto& [edit, text] : typed)
            if (*text != '\0') SetText(edit, Wide(text));
        for (const HeardAfterPress& press : c.presses) {
            if (press.button == nullptr) break;
            SCOPED_TRACE(press.button);
            PressKey(VK_SPACE, false, Child(press.button));
            if (notifies) EXPECT_EQ(Narrow(Accessibility().LastAnnouncement()), press.announced);
            else EXPECT_EQ(Accessibility().LastAnnouncement(), L"") << "nothing can reach a notification the system lacks";
            EXPECT_EQ(Narrow(Accessibility().DescriptionOf(Child("Button1"))), press.button1Description);
            EXPECT_EQ(Narrow(Accessibility().DescriptionOf(Child("Button2"))), press.button2Description);
        }
    }
    if (!notifies) GTEST_SKIP() << "the descriptions were checked; the system has no UiaRaiseNotificationEvent (wine 8.0), "
                                   "so no announcement could reach it";
}

}  // namespace
