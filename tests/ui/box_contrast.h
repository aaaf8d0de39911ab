#pragma once
// What an edit box shows in a picture of the window: the colour of its
// background and the colour of its text that stands out most from it.
#include <QImage>
#include <QRect>

class TEdit;

struct BoxColours {
    QRgb background = 0;  // the colour of most pixels inside the border
    QRgb text = 0;        // the inside pixel of the highest contrast with the background
    double contrast = 1;  // their contrast ratio, 1 to 21
};

// The colours inside the sunken border of `box`, which lies at `area` of `shot`.
BoxColours MeasureBox(const QImage& shot, QRect area);

// The same for an edit box of the window in a picture of the whole window.
BoxColours MeasureBox(const QImage& windowShot, const TEdit& box);
