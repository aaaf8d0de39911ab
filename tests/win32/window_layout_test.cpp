// The window at 96 pixels per inch against its description: every control's
// place, text, font and colour, the window's own properties, and the picture.
#include <algorithm>

#include "control_description.h"
#include "fonts.h"
#include "jpeg_decoder.h"
#include "run_program.h"
#include "wide_text.h"
#include "window_description.h"
#include "window_fixture.h"

namespace {

class WindowLayoutTest : public WindowTest {
protected:
    // Pixels of exactly colour inside rect of the client area.
    int CountColour(const RECT& rect, COLORREF colour) {
        UpdateWindow(Form().Handle());
        HDC dc = GetDC(Form().Handle());
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x) count += GetPixel(dc, x, y) == colour ? 1 : 0;
        ReleaseDC(Form().Handle(), dc);
        return count;
    }
};

COLORREF ColourRef(const Colour& colour) { return RGB(colour.red, colour.green, colour.blue); }

LOGFONTW FontOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

TEST_F(WindowLayoutTest, WindowHasItsCaptionFrameSizeAndOwner) {
    wchar_t caption[128] = {};
    GetWindowTextW(Form().Handle(), caption, 128);
    EXPECT_EQ(Narrow(caption), "Применение законов динамики. Первая космическая скорость. Упражнение 16, задача № 3.");
    RECT outer;
    GetWindowRect(Form().Handle(), &outer);
    EXPECT_EQ(outer.left, 264);
    EXPECT_EQ(outer.top, 270);
    EXPECT_EQ(outer.right - outer.left, 807);
    EXPECT_EQ(outer.bottom - outer.top, 628);
    const LONG style = GetWindowLongW(Form().Handle(), GWL_STYLE);
    for (const LONG part : {WS_THICKFRAME, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_CAPTION})
        EXPECT_EQ(style & part, part) << std::hex << part;
    EXPECT_FALSE(IsZoomed(Form().Handle()));
    EXPECT_FALSE(IsIconic(Form().Handle()));
    EXPECT_EQ(GetWindow(Form().Handle(), GW_OWNER), App().Handle());
    EXPECT_NE(SendMessageW(Form().Handle(), WM_GETICON, ICON_SMALL, 0), 0);
}

// With wine's 4-pixel frame and 19-pixel caption the client area is 799 x 601:
// the 797 x 600 content needs no scroll bar, and the strip beyond the picture
// shows the button-face colour.
TEST_F(WindowLayoutTest, ClientAreaHoldsThePictureWithoutScrollBars) {
    RECT client;
    GetClientRect(Form().Handle(), &client);
    ASSERT_EQ(client.right, 799);
    ASSERT_EQ(client.bottom, 601);
    const LONG style = GetWindowLongW(Form().Handle(), GWL_STYLE);
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), 0);
    EXPECT_EQ(Form().ContentExtent(), (Size{797, 600}));
    EXPECT_EQ(Pixel(798, 300), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Pixel(400, 600), GetSysColor(COLOR_BTNFACE));
}

TEST_F(WindowLayoutTest, EditBoxesAndButtonsStandWhereTheDescriptionPutsThem) {
    int children = 0;
    for (const ControlDescription& control : ControlDescriptions()) {
        if (control.kind != ControlKind::Edit && control.kind != ControlKind::Button) continue;
        ++children;
        SCOPED_TRACE(control.name);
        HWND child = Child(control.name);
        ASSERT_NE(child, nullptr);
        const RECT rect = ChildRect(child);
        EXPECT_EQ(rect.left, control.left);
        EXPECT_EQ(rect.top, control.top);
        EXPECT_EQ(rect.right - rect.left, control.width);
        // Edit boxes: the 13 px font's line height and eight border pixels, 24.
        EXPECT_EQ(rect.bottom - rect.top, control.height);
        EXPECT_EQ(Narrow(Text(control.name)), control.caption);
        const LOGFONTW font = FontOf(child);
        EXPECT_EQ(Narrow(font.lfFaceName), "Arial");
        EXPECT_EQ(font.lfHeight, -13);
        EXPECT_EQ(font.lfWeight, control.font.style == FontStyle::Bold ? FW_BOLD : FW_NORMAL);
        EXPECT_TRUE(IsWindowVisible(child));
        EXPECT_TRUE(IsWindowEnabled(child));
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (control.kind == ControlKind::Edit) {
            EXPECT_NE(GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
            EXPECT_EQ(style & (ES_MULTILINE | ES_PASSWORD | ES_READONLY | ES_UPPERCASE | ES_LOWERCASE | ES_NOHIDESEL), 0);
        } else {
            EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON);
        }
    }
    EXPECT_EQ(children, 11);
}

// Labels keep their left and top edges; they take their caption's size, within
// the condensing tolerance of a substitute font, and the height of its font.
TEST_F(WindowLayoutTest, LabelsStandWhereTheDescriptionPutsThemAndFitTheirCaptions) {
    int labels = 0;
    for (const ControlDescription& control : ControlDescriptions()) {
        if (control.kind != ControlKind::Label) continue;
        ++labels;
        SCOPED_TRACE(control.name);
        const TForm1::Label* label = FindLabel(Form(), control.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->rect.left, control.left);
        EXPECT_EQ(label->rect.top, control.top);
        EXPECT_LE(label->rect.width, control.width + 4);
        EXPECT_GE(label->rect.width, control.width - 8);
        EXPECT_NEAR(label->rect.height, control.height, 2);
        EXPECT_EQ(Narrow(label->caption), control.caption);
        LOGFONTW font{};
        GetObjectW(label->font, sizeof font, &font);
        EXPECT_EQ(Narrow(font.lfFaceName), "Arial");
        EXPECT_EQ(font.lfHeight, -control.font.height);
        EXPECT_EQ(font.lfWeight, control.font.style == FontStyle::Bold ? FW_BOLD : FW_NORMAL);
        EXPECT_EQ(font.lfItalic != 0, control.font.style == FontStyle::Italic);
    }
    EXPECT_EQ(labels, 40);
}

// One font per distinct family, height and style: two controls hold the same
// font handle exactly when their descriptions give them the same font.
TEST_F(WindowLayoutTest, ControlsWithTheSameFontShareOneHandle) {
    struct Drawn {
        const ControlDescription* control;
        HFONT font;
    };
    std::vector<Drawn> drawn;
    for (const TForm1::Label& label : Form().Labels()) drawn.push_back({label.control, label.font});
    for (const TForm1::Child& child : Form().Children()) drawn.push_back({child.control, child.font});
    ASSERT_EQ(drawn.size(), 51u);
    std::vector<HFONT> distinct;
    for (const Drawn& a : drawn) {
        ASSERT_NE(a.font, nullptr) << a.control->name;
        if (std::find(distinct.begin(), distinct.end(), a.font) == distinct.end()) distinct.push_back(a.font);
        for (const Drawn& b : drawn) {
            const bool sameFont = std::string_view(a.control->font.family) == b.control->font.family &&
                                  a.control->font.height == b.control->font.height &&
                                  a.control->font.style == b.control->font.style;
            EXPECT_EQ(a.font == b.font, sameFont) << a.control->name << " and " << b.control->name;
        }
    }
    EXPECT_EQ(Form().Fonts().Count(), distinct.size());
    EXPECT_LT(distinct.size(), drawn.size());
}

// Every caption is drawn in its colour over the picture: its glyphs show the
// exact colour inside its rectangle. Label29, empty, shows nothing (Label9,
// empty too, lies under Label21's text).
TEST_F(WindowLayoutTest, LabelsAreDrawnInTheirColours) {
    for (const TForm1::Label& label : Form().Labels()) {
        SCOPED_TRACE(label.control->name);
        const RECT rect{label.rect.left, label.rect.top, label.rect.left + label.rect.width,
                        label.rect.top + label.rect.height};
        const int count = CountColour(rect, ColourRef(label.control->colour));
        if (!label.caption.empty()) {
            EXPECT_GT(count, 0);
        } else if (std::string_view(label.control->name) == "Label29") {
            EXPECT_EQ(count, 0);
        }
    }
}

// Label21's caption is wider in the substitute font than its 287 pixels: drawn
// condensed, its glyphs end inside its rectangle, clear of "-11" (Label23) beside
// it; the rows below Label23 show only Label21.
TEST_F(WindowLayoutTest, ACondensedCaptionEndsWithinItsRectangle) {
    const TForm1::Label* label21 = FindLabel(Form(), "Label21");
    const TForm1::Label* label23 = FindLabel(Form(), "Label23");
    ASSERT_LT(label21->condensing, 1.0);
    EXPECT_LE(label21->rect.width, 287);
    const int right = label21->rect.left + label21->rect.width;
    const RECT inside{right - 12, label23->rect.top + label23->rect.height, right, label21->rect.top + label21->rect.height};
    const RECT beyond{right + 1, inside.top, right + 12, inside.bottom};
    EXPECT_GT(CountColour(inside, RGB(0, 255, 0)), 0);
    EXPECT_EQ(CountColour(beyond, RGB(0, 255, 0)), 0);
}

TEST_F(WindowLayoutTest, EditBoxTextIsGreenOnTheWindowColour) {
    for (const char* name : {"Edit1", "Edit6", "Edit4"}) {
        SCOPED_TRACE(name);
        RECT rect = ChildRect(Child(name));
        InflateRect(&rect, -3, -3);
        if (GetFocus() == Child(name)) PressKey(VK_TAB);
        EXPECT_GT(CountColour(rect, RGB(0, 128, 0)), 0);
        EXPECT_GT(CountColour(rect, GetSysColor(COLOR_WINDOW)), (rect.right - rect.left) * (rect.bottom - rect.top) / 2);
    }
}

// The picture is decoded at the first paint and stretched by whole pixels: window
// column x shows source column (2x + 1) * 799 / (2 * 797), so columns 199 and 599
// of the source are dropped; the rows stay.
TEST_F(WindowLayoutTest, PictureIsStretchedByWholePixelColumns) {
    const std::span<const std::uint8_t> data = BackgroundPictureResource();
    const JpegHeader header = ReadJpegHeader(data);
    ASSERT_EQ(header.width, 799);
    ASSERT_EQ(header.height, 600);
    std::vector<std::uint8_t> source(static_cast<std::size_t>(799) * 600 * 3);
    DecodeJpegRows(data, ChannelOrder::Rgb, [&](int y, const std::uint8_t* row) {
        std::copy(row, row + 799 * 3, source.begin() + static_cast<std::ptrdiff_t>(y) * 799 * 3);
    });
    auto sourcePixel = [&](int x, int y) {
        const std::uint8_t* p = &source[(static_cast<std::size_t>(y) * 799 + x) * 3];
        return RGB(p[0], p[1], p[2]);
    };
    // Spots of the picture that no label or control covers.
    struct Spot {
        int x, y, sourceX;
    };
    const Spot spots[] = {{5, 300, 5}, {198, 330, 198}, {199, 330, 200}, {420, 300, 421}, {597, 345, 598}, {598, 345, 600}, {796, 440, 798}};
    for (const Spot& spot : spots) EXPECT_EQ(Pixel(spot.x, spot.y), sourcePixel(spot.sourceX, spot.y)) << spot.x;
}

// The dividing lines drawn into the picture stand where the layout expects them:
// light blue near x 354 between the given values and the result.
TEST_F(WindowLayoutTest, DividingLineRunsBetweenTheGivenValuesAndTheResult) {
    bool found = false;
    for (int x = 350; x <= 358 && !found; ++x) {
        const COLORREF c = Pixel(x, 300);
        found = GetBValue(c) > 200 && GetRValue(c) < 160 && GetRValue(c) > 60;
    }
    EXPECT_TRUE(found);
}

}  // namespace
