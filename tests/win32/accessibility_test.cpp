// What a screen reader has of the window: the names of the edit boxes, the
// buttons' descriptions after a press, and the press announced; the bridge
// started only by a client's first request.
#include <oleacc.h>

#include <utility>
#include <vector>

#include "expected_behaviour.h"
#include "wide_text.h"
#include "window_fixture.h"

namespace {

// The description changes that a client listening to the process's events hears.
std::vector<std::pair<HWND, LONG>> heardDescriptionChanges;

void CALLBACK HearDescriptionChange(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (event == EVENT_OBJECT_DESCRIPTIONCHANGE && child == CHILDID_SELF)
        heardDescriptionChanges.emplace_back(window, object);
}

bool ScreenReaderRunning() {
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

// Whether this system's UI Automation has the notification the bridge raises,
// as the system's own library says.
bool SystemHasNotifications() {
    HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
    if (automation == nullptr) return false;
    const bool has = GetProcAddress(automation, "UiaRaiseNotificationEvent") != nullptr;
    FreeLibrary(automation);
    return has;
}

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
    // The first request starts the bridge, which names the boxes before the answer.
    const std::string edit1 = AccessibleName(Child("Edit1"));
    ASSERT_TRUE(Accessibility().Started());
    if (!Accessibility().Annotated()) GTEST_SKIP() << "the system keeps no dynamic annotation (wine 8.0: SetHwndPropStr is not implemented)";
    EXPECT_EQ(edit1, "Радиус орбиты спутника r, М");
    EXPECT_EQ(AccessibleName(Child("Edit9")), "Подсказка: р, Гр/м³");
}

TEST_F(AccessibilityTest, ButtonsAreReadByTheirCaptions) {
    EXPECT_EQ(AccessibleName(Child("Button1")), "Вывести результат");
    EXPECT_EQ(AccessibleName(Child("Button2")), "Вывести подсказку");
}

TEST_F(AccessibilityTest, BeforeAnyClientAsksAPressIsKeptAndStartsNothing) {
    if (ScreenReaderRunning()) GTEST_SKIP() << "a screen reader is running: the bridge started with the window";
    EXPECT_FALSE(Accessibility().Started());
    SetText("Edit1", L"1");
    SetText("Edit3", L"1");
    SetText("Edit5", L"1");
    Click("Button2");
    EXPECT_EQ(Accessibility().LastAnnouncement(), L"") << "nothing reaches the system before a client asks";
    EXPECT_EQ(Narrow(Accessibility().DescriptionOf(Child("Button2"))), "Подсказка!");
    EXPECT_FALSE(Accessibility().Started());
}

// A client that listens to the process's events hears each change of a
// button's description; its first request for an object starts the bridge,
// which then raises each press's notification where the system has one.
TEST_F(AccessibilityTest, AClientThatListensHearsEachPressAndItsRequestStartsTheBridge) {
    heardDescriptionChanges.clear();
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                                         &HearDescriptionChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    const std::pair<HWND, LONG> button2{Child("Button2"), OBJID_CLIENT};
    auto heard = [&] {
        for (const auto& change : heardDescriptionChanges)
            if (change == button2) return true;
        return false;
    };
    SetText("Edit1", L"1");
    SetText("Edit3", L"1");
    SetText("Edit5", L"1");
    Click("Button2");
    EXPECT_TRUE(WaitUntil(App(), heard)) << "no description change of Button2 was heard";

    EXPECT_EQ(AccessibleName(Child("Button2")), "Вывести подсказку");
    EXPECT_TRUE(Accessibility().Started());
    heardDescriptionChanges.clear();
    Click("Button2");
    EXPECT_TRUE(WaitUntil(App(), heard)) << "no description change of Button2 was heard after the request";
    // What reached the system's notification: the hint's sentence, where it has one.
    EXPECT_EQ(Narrow(Accessibility().LastAnnouncement()),
              SystemHasNotifications() ? "Масса 14992503748 запятая 1259 грамм, объём 4 запятая 18666666666667 "
                                         "кубических метров, плотность 3581012041 запятая 74983 грамм на "
                                         "кубический метр."
                                       : "");
    UnhookWinEvent(hook);
}

// What every front end must say (expected_behaviour.h): after each press the
// descriptions the buttons have for a reader and the text that reached the
// system's notification; each case on a fresh window, whose bridge a client's
// request has started.
TEST_F(AccessibilityTest, EachPressIsHeardInTheWordsOfEveryFrontEnd) {
    const bool notifies = SystemHasNotifications();
    for (const AnnouncementCase& c : kAnnouncementCases) {
        SCOPED_TRACE(c.name);
        if (&c != &kAnnouncementCases[0]) {
            TearDown();
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        AccessibleName(Child("Edit1"));
        ASSERT_TRUE(Accessibility().Started());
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
