// Load-time scaling at 120 and 144 pixels per inch and the whole window grown
// twice at 192, and the scrolling that the grown content needs.
//
// The heights of "0" in wine's Arial (Liberation Sans) at character heights 13,
// 15, 16, 19 and 20 are 15, 17, 17, 21 and 22: the default font of 13 px grows to
// 16 px at 120 pixels per inch (16.25) and to 20 px at 144 (19.5 rounded up), so
// the layout grows by 17 / 15 and 22 / 15.
#include <algorithm>

#include "fonts.h"
#include "window_fixture.h"

namespace {

template <int kPixelsPerInch>
class ScaledWindowTest : public WindowTest {
protected:
    int PixelsPerInch() const override { return kPixelsPerInch; }
    RECT Outer() {
        RECT outer;
        GetWindowRect(Form().Handle(), &outer);
        return outer;
    }
    bool HasBar(LONG bar) { return (GetWindowLongW(Form().Handle(), GWL_STYLE) & bar) != 0; }
};

using At120 = ScaledWindowTest<120>;
using At144 = ScaledWindowTest<144>;
using At192 = ScaledWindowTest<192>;

TEST(FontMeasureTest, ZeroHeightsOfTheSubstituteArialAreThoseTheOraclesUse) {
    EXPECT_EQ(ZeroHeight(13), 15);
    EXPECT_EQ(ZeroHeight(16), 17);
    EXPECT_EQ(ZeroHeight(20), 22);
}

// Every edge v becomes v * 17 / 15 rounded: Edit1's 224, 94 and 289 become 254,
// 107 and 328; Button1's 360, 336, 505 and 393 become 408, 381, 572 and 445.
TEST_F(At120, ControlsAndFontsGrowInsideTheSameWindow) {
    EXPECT_EQ(Outer().right - Outer().left, 807);
    EXPECT_EQ(Outer().bottom - Outer().top, 628);
    const RECT edit1 = ChildRect(Child("Edit1"));
    EXPECT_EQ(edit1.left, 254);
    EXPECT_EQ(edit1.top, 107);
    EXPECT_EQ(edit1.right - edit1.left, 74);
    // The 15 px font's "0" of 17, eight border pixels and the one pixel by which
    // the design font's 15 falls short of the table's 16.
    EXPECT_EQ(edit1.bottom - edit1.top, 26);
    const RECT button1 = ChildRect(Child("Button1"));
    EXPECT_EQ(button1.left, 408);
    EXPECT_EQ(button1.top, 381);
    EXPECT_EQ(button1.right, 572);
    EXPECT_EQ(button1.bottom, 445);
    EXPECT_EQ(Form().PictureRect(), (Rect{0, 0, 903, 680}));
    EXPECT_EQ(FindLabel(Form(), "Label1")->rect.left, 54);
    EXPECT_EQ(FindLabel(Form(), "Label1")->rect.top, 9);
    LOGFONTW font{};
    GetObjectW(FindLabel(Form(), "Label1")->font, sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -26);
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Child("Edit1"), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -15);
    // The content is bigger than the client area: both scroll bars take up the difference.
    EXPECT_TRUE(HasBar(WS_VSCROLL));
    EXPECT_TRUE(HasBar(WS_HSCROLL));
}

// Edges at 22 / 15: Edit1's 224, 94, 289 and 118 become 329, 138, 424 and 173.
TEST_F(At144, ControlsAndFontsGrowByTwentyTwoFifteenths) {
    EXPECT_EQ(Outer().right - Outer().left, 807);
    const RECT edit1 = ChildRect(Child("Edit1"));
    EXPECT_EQ(edit1.left, 329);
    EXPECT_EQ(edit1.top, 138);
    EXPECT_EQ(edit1.right - edit1.left, 95);
    // 19 px (13 * 22 / 15 = 19.07): "0" of 21, eight borders and one.
    EXPECT_EQ(edit1.bottom - edit1.top, 30);
    EXPECT_EQ(Form().PictureRect(), (Rect{0, 0, 1169, 880}));
    EXPECT_TRUE(HasBar(WS_VSCROLL));
    EXPECT_TRUE(HasBar(WS_HSCROLL));
}

// At 192 pixels per inch everything is twice its size at 96: the frame, the
// controls and their fonts; the layout itself is not rescaled.
TEST_F(At192, TheWholeWindowIsTwiceItsSize) {
    EXPECT_EQ(Form().Geometry().frame, (Rect{528, 540, 1614, 1256}));
    // Where the screen's work area cannot hold it, it opens at the work area's
    // top-left corner, cut to its size.
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    if (work.right - work.left >= 1614 && work.bottom - work.top >= 1256) {
        EXPECT_EQ(Outer().right - Outer().left, 1614);
        EXPECT_EQ(Outer().bottom - Outer().top, 1256);
    } else {
        // The window manager may shift a window as large as the screen by a pixel.
        EXPECT_NEAR(Outer().left, work.left, 1);
        EXPECT_NEAR(Outer().top, work.top, 1);
        EXPECT_EQ(Outer().right - Outer().left, std::min(1614L, work.right - work.left));
        EXPECT_EQ(Outer().bottom - Outer().top, std::min(1256L, work.bottom - work.top));
    }
    const RECT edit1 = ChildRect(Child("Edit1"));
    EXPECT_EQ(edit1.left, 448);
    EXPECT_EQ(edit1.top, 188);
    EXPECT_EQ(edit1.right - edit1.left, 130);
    EXPECT_EQ(edit1.bottom - edit1.top, 48);
    const RECT button2 = ChildRect(Child("Button2"));
    EXPECT_EQ(button2.left, 1280);
    EXPECT_EQ(button2.top, 496);
    EXPECT_EQ(button2.right - button2.left, 290);
    EXPECT_EQ(button2.bottom - button2.top, 114);
    EXPECT_EQ(Form().PictureRect(), (Rect{0, 0, 1594, 1200}));
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Child("Button2"), WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -26);
    EXPECT_EQ(FindLabel(Form(), "Label2")->rect.left, 32);
    EXPECT_EQ(FindLabel(Form(), "Label2")->rect.top, 112);
}

// Doubled, the captions still keep to their doubled layout widths: those that the
// substitute font draws wider are condensed, so "-11" and the formula stay clear.
TEST_F(At192, LabelsKeepToTheirDoubledWidths) {
    for (const TForm1::Label& label : Form().Labels()) {
        EXPECT_LE(label.rect.width, 2 * label.control->width + 2 * 4) << label.control->name;
    }
    const TForm1::Label* label14 = FindLabel(Form(), "Label14");
    EXPECT_LE(label14->rect.left + label14->rect.width, 2 * 427);
    // Drawn so too: below "-11" no pixel of Label21's lime lies right of its rectangle.
    const TForm1::Label* label21 = FindLabel(Form(), "Label21");
    const TForm1::Label* label23 = FindLabel(Form(), "Label23");
    const int right = label21->rect.left + label21->rect.width;
    UpdateWindow(Form().Handle());
    HDC dc = GetDC(Form().Handle());
    int beyond = 0;
    for (int y = label23->rect.top + label23->rect.height; y < label21->rect.top + label21->rect.height; ++y)
        for (int x = right + 1; x < right + 24; ++x) beyond += GetPixel(dc, x, y) == RGB(0, 255, 0) ? 1 : 0;
    ReleaseDC(Form().Handle(), dc);
    EXPECT_EQ(beyond, 0);
}

// At 120 the content scrolls: a line step of 8 pixels, a page step of the
// visible part, and a control that gets the focus is scrolled into view.
TEST_F(At120, ScrollingStepsByLinesAndPagesAndFollowsTheFocus) {
    ASSERT_EQ(Form().ScrollPosition().y, 0);
    SendMessageW(Form().Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Form().ScrollPosition().y, 8);
    const RECT moved = ChildRect(Child("Edit1"));
    EXPECT_EQ(moved.top, 107 - 8);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(Form().Handle(), SB_VERT, &info);
    RECT client;
    GetClientRect(Form().Handle(), &client);
    EXPECT_EQ(static_cast<LONG>(info.nPage), client.bottom);
    SendMessageW(Form().Handle(), WM_VSCROLL, SB_LINEUP, 0);
    SendMessageW(Form().Handle(), WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(Form().ScrollPosition().y, std::min<int>(client.bottom, 680 - client.bottom));
    SendMessageW(Form().Handle(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(Form().ScrollPosition().y, 0);
    // Edit4 lies at the bottom right, beyond the visible part.
    SetFocus(Child("Edit4"));
    App().ProcessMessages();
    const RECT edit4 = ChildRect(Child("Edit4"));
    EXPECT_GE(edit4.top, 0);
    EXPECT_LE(edit4.bottom, client.bottom);
    EXPECT_GT(Form().ScrollPosition().y, 0);
}

}  // namespace
