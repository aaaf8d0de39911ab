/*
 * Counts the colours inside a box's border, takes the commonest as background and the one
 * contrasting most with it as text.
 */
#include "box_contrast.h"

#include <QWidget>
#include <map>

#include "TEdit.h"
#include "readable_colours.h"

BoxColours MeasureBox(const QImage& shot, QRect area) {
    // Clipping keeps pixel() in range; with nothing left the loops don't run and the defaults are
    // returned.
    const QRect inside = area.adjusted(TEdit::kBorder, TEdit::kBorder, -TEdit::kBorder, -TEdit::kBorder) & shot.rect();
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[shot.pixel(x, y) | 0xff000000u];
    BoxColours colours;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            colours.background = colour;
        }
    }
    // A box of one colour so reports it as text too, at contrast 1.
    colours.text = colours.background;
    for (const auto& [colour, count] : counts) {
        const double contrast = ContrastRatio(QColor(colour), QColor(colours.background));
        if (contrast > colours.contrast) {
            colours.contrast = contrast;
            colours.text = colour;
        }
    }
    return colours;
}

BoxColours MeasureBox(const QImage& windowShot, const TEdit& box) {
    // Logical coordinates serve as pixel indices, so the picture needs device-pixel ratio 1.
    return MeasureBox(windowShot, QRect(box.mapTo(box.window(), QPoint(0, 0)), box.size()));
}
