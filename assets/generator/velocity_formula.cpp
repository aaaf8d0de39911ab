/*
 * Draws V = √(G·M/R) with text and line strokes, centred in the given box. All pieces are measured
 * first, because the start position depends on the total width; x then moves right piece by piece
 * with the same widths and gaps. Heights are set from two levels, the text baseline and the axis
 * of the fraction bar. The painter's state is saved and restored around the drawing.
 */
#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "background_scene.h"
#include "scene_layout.h"

namespace {

QFont SerifFont(qreal pixelSize, bool italic) {
    QFont font(QStringLiteral("Liberation Serif"));
    // A size in pixels keeps the text in step with the fixed pixel offsets below, whatever the
    // screen's resolution. Fractions are cut off.
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

void DrawVelocityFormula(QPainter& painter, const QRect& box) {
    const QFont upright = SerifFont(20, false);
    const QFont italic = SerifFont(20, true);
    const QFont fractionItalic = SerifFont(16, true);
    const QFontMetricsF uprightMetrics(upright);
    const QFontMetricsF italicMetrics(italic);
    const QFontMetricsF fractionMetrics(fractionItalic);

    const QString v = QStringLiteral("V");
    const QString equals = QStringLiteral("=");
    const QString g = QStringLiteral("G");
    const QString dot = QStringLiteral("\u00B7");
    const QString m = QStringLiteral("M");
    const QString r = QStringLiteral("R");

    // Widths of the pieces and the gaps between them, left to right.
    const qreal vWidth = italicMetrics.horizontalAdvance(v);
    const qreal equalsWidth = uprightMetrics.horizontalAdvance(equals);
    const qreal radicalWidth = 11;
    const qreal gWidth = uprightMetrics.horizontalAdvance(g);
    const qreal dotWidth = uprightMetrics.horizontalAdvance(dot);
    // The wider letter plus 3, so the bar juts out 1.5 pixels on each side of it.
    const qreal fractionWidth =
        std::max(fractionMetrics.horizontalAdvance(m), fractionMetrics.horizontalAdvance(r)) + 3;
    // These gaps must match the steps of x below, or the formula sits off centre and the radical's
    // bar ends in the wrong place. The last 2 is the bar's reach past the fraction.
    const qreal total = vWidth + 3 + equalsWidth + 3 + radicalWidth + 1 + gWidth + dotWidth +
                        fractionWidth + 2;

    // Main line on the box's middle; the fraction bar on the maths axis, the height of
    // the "=" bars; the radical reaches from the box's top to its bottom.
    const qreal baseline = box.top() + box.height() * 0.5 + 6.5;
    // For a box from y 442 with height 37 the baseline is 467 and the axis 460.5, the middle of a
    // pixel row, which keeps the thin fraction bar crisp.
    const qreal axis = baseline - 6.5;
    // A formula wider than the box would stick out equally on both sides; nothing clips it.
    const qreal start = box.left() + (box.width() - total) / 2;
    qreal x = start;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(scene::kFormulaColour);

    painter.setFont(italic);
    painter.drawText(QPointF(x, baseline), v);
    x += vWidth + 3;
    painter.setFont(upright);
    painter.drawText(QPointF(x, baseline), equals);
    x += equalsWidth + 3;

    const qreal top = box.top() + 2.0;  // the bar over whole pixel rows 443 and 444
    // QRect's bottom() is the last row inside, top + height - 1: 478 for that box, so the
    // radical's tip is at 477.
    const qreal bottom = box.bottom() - 1.0;
    const qreal end = start + total;
    // One connected path, so the strokes meet in sharp mitred corners.
    QPainterPath radical;
    radical.moveTo(x, axis + 2);
    radical.lineTo(x + 3, axis - 0.5);
    radical.lineTo(x + 6.5, bottom);
    radical.lineTo(x + radicalWidth, top);
    radical.lineTo(end, top);
    // Without this, drawPath would fill the open radical with whatever brush the caller had set.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(scene::kFormulaColour, 1.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(radical);
    x += radicalWidth + 1;

    painter.setPen(scene::kFormulaColour);
    painter.setFont(upright);
    painter.drawText(QPointF(x, baseline), g);
    x += gWidth;
    painter.drawText(QPointF(x, baseline - 1), dot);
    x += dotWidth;

    painter.setFont(fractionItalic);
    const qreal mWidth = fractionMetrics.horizontalAdvance(m);
    const qreal rWidth = fractionMetrics.horizontalAdvance(r);
    painter.drawText(QPointF(x + (fractionWidth - mWidth) / 2, axis - 2.5), m);
    // Adding the capital height puts the letter's top 2.5 below the axis, matching the gap above
    // the bar.
    painter.drawText(QPointF(x + (fractionWidth - rWidth) / 2, axis + 2.5 + fractionMetrics.capHeight()), r);
    painter.setPen(QPen(scene::kFormulaColour, 1.3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, axis), QPointF(x + fractionWidth, axis));
    painter.restore();
}
