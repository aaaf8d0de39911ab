#pragma once
// The exercise window's 52 controls as plain data, for every front end that draws
// the window: one ControlDescription per control, in creation order, which is also
// the stacking order within each kind. Positions, sizes and font heights are at the
// design resolution (window_description.h); load-time scaling (layout_scaling.h)
// turns them into the screen's.
#include <cstdint>
#include <span>

#include "font_style.h"

// What a control is: the background picture, a label (static text drawn over the
// picture), an edit box or a push button.
enum class ControlKind { Picture, Label, Edit, Button };

// A colour of a text: red, green and blue, 0..255 each.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kGreen{0, 128, 0};
inline constexpr Colour kLime{0, 255, 0};
inline constexpr Colour kYellow{255, 255, 0};

// A control's font: its family, its character height in pixels (the cell height
// without internal leading) and its style. The picture has none: height 0.
struct FontDescription {
    const char* family;
    int height;
    FontStyle style;
};

// Labels and the picture take no part in the tab order.
inline constexpr int kNoTab = -1;

// One control: its kind and name, the position of its top-left corner in pixels of
// the client area and its size, its font, the colour of its text (the picture has
// none: black), its place in the tab order, 0 first, and its text in UTF-8 (a
// label's caption, an edit box's text, a button's caption; the picture has none).
struct ControlDescription {
    ControlKind kind;
    const char* name;
    int left;
    int top;
    int width;
    int height;
    FontDescription font;
    Colour colour;
    int tabIndex;
    const char* caption;
};

// Every control of the window, in creation order.
std::span<const ControlDescription> ControlDescriptions();
