#pragma once
// The background that keeps an edit box's fixed text colour readable on any
// system palette.
#include <QColor>

// Text counts as readable at this contrast ratio or more.
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two opaque colours, (L1 + 0.05) / (L2 + 0.05) of their
// relative sRGB luminances, lighter over darker: from 1 (equal) to 21 (black on white).
double ContrastRatio(QColor a, QColor b);

// An edit box's background for text of colour `text`: the system's window colour
// `system` where the two reach kReadableContrast, else white, the window colour
// the layout was designed with.
QColor ReadableBackground(QColor text, QColor system);
