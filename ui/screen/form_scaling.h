#pragma once
// The window's load-time scaling (layout_scaling.h) measured in Qt's fonts: the
// design font as this system has it, and the scale for a screen's density.
#include <QFont>

#include "font_style.h"
#include "layout_scaling.h"

// The family of the design font: Arial where it is installed, else Liberation Sans,
// the metric-compatible font that fontconfig puts in Arial's place. Asked for a
// family it does not have, Qt searches for a substitute, a sort of every installed
// font for each style and script; naming the installed family spares that.
const QString& DesignFamily();

// DesignFamily() of pixelHeight pixels in style, fully hinted.
QFont DesignFont(int pixelHeight, FontStyle style = FontStyle::Regular);

// Line height of "0" in the design font at the design resolution, on this system.
int ReferenceTextHeight();

// The scale for a screen of pixelsPerInch (layout_scaling.h), with the line
// heights of the design font on this system.
FormScale LoadTimeScale(int pixelsPerInch);
