#pragma once
// The exercise window as data, for the Win32 front end: its 52 controls in
// creation order (which is also the stacking order within each kind) and the
// window's own properties, all at 96 pixels per inch.
#include <cstdint>
#include <span>

enum class ControlKind { Picture, Label, Edit, Button };
enum class TextStyle { Regular, Bold, Italic };

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb kGreen = 0x008000;
inline constexpr Rgb kLime = 0x00FF00;
inline constexpr Rgb kYellow = 0xFFFF00;
inline constexpr Rgb kNoColour = 0;
inline constexpr int kNoTab = -1;

// One control: position and size in pixels of the client area, the character
// height of its Arial font, colour and style, its place in the tab order, and
// its UTF-8 text.
struct ControlDescription {
    const char* name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    int fontHeight;
    Rgb colour;
    TextStyle style;
    int tabOrder;
    const char* text;
};

std::span<const ControlDescription> WindowControls();

// The window's own properties.
inline constexpr const char* kWindowCaption =
    "Применение законов динамики. Первая космическая скорость. Упражнение 16, задача № 3.";
inline constexpr int kWindowLeft = 264;
inline constexpr int kWindowTop = 270;
inline constexpr int kWindowWidth = 807;
inline constexpr int kWindowHeight = 628;
// Character height of the window's default font (Arial, regular, green).
inline constexpr int kDefaultFontHeight = 13;
inline constexpr int kDesignPixelsPerInch = 96;
// Pixels scrolled by one line step of a scroll bar.
inline constexpr int kScrollLineStep = 8;
// The longest text an edit box takes.
inline constexpr int kMaxEditLength = 32767;
