#pragma once
// The window's 52 controls as data: one row per control, in creation order,
// which is also the stacking order within each kind.
#include <QRgb>
#include <span>
#include <variant>

#include "font_style.h"
#include "form_controls.h"

// The field of the window that holds a control; its type is the control's kind.
using ControlField = std::variant<TImage* Form1Controls::*, TLabel* Form1Controls::*,
                                  TEdit* Form1Controls::*, QPushButton* Form1Controls::*>;

// Colours of the texts.
inline constexpr QRgb kGreen = qRgb(0, 128, 0);
inline constexpr QRgb kLime = qRgb(0, 255, 0);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
// The picture has no font and no colour.
inline constexpr QRgb kNoColour = 0;
// Labels and the picture take no part in the tab order.
inline constexpr int kNoTab = -1;

// One control at 96 pixels per inch: position and size in pixels of the client
// area; its font: Arial of fontHeight pixels (character height without internal
// leading), colour and style; its place in the tab order; and its UTF-8 text.
struct ControlRow {
    const char* name;
    ControlField field;
    int left;
    int top;
    int width;
    int height;
    int fontHeight;
    QRgb colour;
    FontStyle style;
    int tabOrder;
    const char* text;
};

// Every control of the window, in creation order.
std::span<const ControlRow> ControlTable();
