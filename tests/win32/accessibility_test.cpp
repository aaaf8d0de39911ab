// What a screen reader has of the window: the names of the edit boxes, the
// buttons' descriptions after a press, and the press announced.
#include <oleacc.h>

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

TEST(AccessibleEditNameTest, EachEditBoxIsNamedByItsQuantityAndUnit) {
    struct Case {
        const char* edit;
        const char* name;
    };
    const Case cases[] = {
        {"Edit1", "Радиус орбиты спутника r, М"},
        {"Edit3", "Радиус планеты R, М"},
        {"Edit5", "Скорость спутника V, М/с"},
        {"Edit2", "Масса планеты, Гр"},
        {"Edit7", "Объём планеты, М³"},
        {"Edit4", "Средняя плотность планеты, Гр/м³"},
        {"Edit6", "Подсказка: М, Гр"},
        {"Edit8", "Подсказка: v, М³"},
        {"Edit9", "Подсказка: р, Гр/м³"},
        {"Button1", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Narrow(AccessibleEditName(c.edit)), c.name) << c.edit;
}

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

TEST_F(AccessibilityTest, EachPressAnnouncesWhatItShowed) {
    SetText("Edit1", L"1");
    SetText("Edit3", L"1");
    SetText("Edit5", L"1");
    SetText("Edit4", L"3581012041,74983");
    Click("Button1");
    EXPECT_EQ(Narrow(Accessibility().LastAnnouncement()), "Задача решена верно!");
    Click("Button2");
    EXPECT_EQ(Narrow(Accessibility().LastAnnouncement()),
              "Подсказка! М = 14992503748,1259 Гр, v = 4,18666666666667 М³, р = 3581012041,74983 Гр/м³");
    EXPECT_EQ(Narrow(HintSummary(Form())), Narrow(Accessibility().LastAnnouncement()));
}

TEST_F(AccessibilityTest, BeforeTheHintTheHintSummaryIsEmpty) { EXPECT_TRUE(HintSummary(Form()).empty()); }

}  // namespace
