/*
 * Draws a computer monitor as the window icon. Sizes up to 16 come from a picture set pixel by
 * pixel, because scaled curves would blur there; larger ones are vector shapes on a scaled grid.
 * Those are painted from back to front, stand, bezel, screen, gloss, each covering part of what
 * came before. Both ways return straight-alpha ARGB32.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "icons.h"

namespace {

// Everything is laid out on a 100 x 100 grid scaled to the icon size.
void PaintStand(QPainter& p) {
    // Runs across the neck's widest part, x 40 to 60, with the highlight just left of the middle,
    // so the flat shape looks round.
    QLinearGradient neck(40, 0, 60, 0);
    neck.setColorAt(0.0, QColor(120, 124, 132));
    neck.setColorAt(0.45, QColor(236, 238, 242));
    neck.setColorAt(1.0, QColor(128, 132, 140));
    QPainterPath neckPath;
    // The neck starts at y 70, exactly where the bezel ends.
    neckPath.moveTo(43, 70);
    neckPath.lineTo(57, 70);
    neckPath.lineTo(60, 86);
    neckPath.lineTo(40, 86);
    neckPath.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(neckPath, neck);

    // A soft shadow under the foot, then the foot itself.
    QRadialGradient shadow(50, 92, 34);
    // Fades out at radius 34, just inside the ellipse's half width of 36, so the shadow has no
    // hard ends.
    shadow.setColorAt(0.0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(QRectF(14, 86, 72, 12));
    QLinearGradient foot(0, 84, 0, 95);
    foot.setColorAt(0.0, QColor(246, 247, 250));
    foot.setColorAt(0.55, QColor(190, 194, 202));
    foot.setColorAt(1.0, QColor(112, 116, 124));
    // The foot begins at y 83 and the neck ends at 86, so painting the foot later hides the neck's
    // lower edge.
    p.setBrush(foot);
    // Pen widths are in grid units too: 0.8 is about a quarter of a pixel in a 32-pixel icon.
    p.setPen(QPen(QColor(96, 100, 108), 0.8));
    p.drawEllipse(QRectF(20, 83, 60, 11));
}

void PaintBezel(QPainter& p) {
    const QRectF bezel(4, 6, 92, 64);
    QLinearGradient body(0, bezel.top(), 0, bezel.bottom());
    body.setColorAt(0.0, QColor(62, 64, 70));
    body.setColorAt(0.5, QColor(18, 18, 22));
    body.setColorAt(1.0, QColor(4, 4, 6));
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(body);
    p.drawRoundedRect(bezel, 5, 5);
}

void PaintScreen(QPainter& p) {
    // Leaves a frame of 6 units at the sides and below, and 5 above.
    const QRectF screen(10, 11, 80, 53);
    // The bright spot is moved up and left of the middle, to the side where the gloss lies.
    QRadialGradient blue(screen.center() + QPointF(-8, -6), 55);
    blue.setColorAt(0.0, QColor(70, 150, 255));
    blue.setColorAt(0.55, QColor(24, 86, 214));
    blue.setColorAt(1.0, QColor(8, 30, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRect(screen);

    // The swirl: three sweeping strokes round the screen's middle, brightest inside.
    p.save();
    // The clip must end with this function: the gloss reaches beyond the screen and would be cut.
    p.setClipRect(screen);
    const QPointF c = screen.center();
    // The starts are 120 degrees apart, so the gaps of the three arcs are turned against each
    // other and read as a spiral.
    const struct {
        qreal radius;
        qreal width;
        int alpha;
        int start;
    } strokes[] = {{9, 4.2, 230, 20}, {17, 3.4, 170, 140}, {25, 2.6, 110, 260}};
    for (const auto& s : strokes) {
        QPainterPath arc;
        // The rings are flattened to suit the wide screen: radius 25 reaches 33.75 sideways and 20
        // up and down, inside the screen's 40 and 26.5.
        const QRectF ring(c.x() - s.radius * 1.35, c.y() - s.radius * 0.8, s.radius * 2.7, s.radius * 1.6);
        // Without this move, arcTo would first draw a line from the path's origin. Angles are
        // degrees, anticlockwise from the right; a sweep of 230 leaves 130 open.
        arc.arcMoveTo(ring, s.start);
        arc.arcTo(ring, s.start, 230);
        p.setPen(QPen(QColor(225, 240, 255, s.alpha), s.width, Qt::SolidLine, Qt::RoundCap));
        // The blue brush is still set and would fill the arc.
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
    }
    // The gradient reaches zero alpha at the circle's own radius, so the spark melts into the
    // swirl.
    QRadialGradient spark(c, 8);
    spark.setColorAt(0.0, QColor(255, 255, 255, 240));
    spark.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spark);
    p.drawEllipse(c, 8, 8);
    p.restore();
}

void PaintGloss(QPainter& p) {
    // The glossy reflection over the upper left of the panel.
    QPainterPath gloss;
    gloss.moveTo(6, 8);
    gloss.lineTo(94, 8);
    gloss.lineTo(94, 22);
    // The lower edge sweeps from y 22 at the right to y 52 at the left, so the shine is deepest on
    // the left.
    gloss.cubicTo(64, 30, 36, 40, 6, 52);
    gloss.closeSubpath();
    QLinearGradient shine(0, 8, 0, 50);
    shine.setColorAt(0.0, QColor(255, 255, 255, 105));
    shine.setColorAt(1.0, QColor(255, 255, 255, 8));
    p.setPen(Qt::NoPen);
    p.fillPath(gloss, shine);
}

// The 16-pixel image on whole pixels: a black frame, the blue screen with a light
// curl, a grey neck and foot.
QImage PaintSmallWindowIcon() {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(0, 1, 16, 11), QColor(16, 16, 20));
    p.fillRect(QRect(1, 1, 14, 1), QColor(70, 72, 80));
    p.fillRect(QRect(1, 2, 14, 9), QColor(22, 84, 210));
    // One pixel smaller on each side than the blue beneath, which leaves a darker rim.
    p.fillRect(QRect(2, 3, 12, 7), QColor(40, 120, 240));
    // The swirl: a ring open at its lower right, round a white centre.
    p.setPen(QColor(200, 226, 255));
    for (const QPoint& point : {QPoint(6, 4), QPoint(7, 4), QPoint(8, 4), QPoint(9, 4), QPoint(5, 5),
                                QPoint(10, 5), QPoint(5, 6), QPoint(10, 6), QPoint(6, 7), QPoint(7, 7),
                                QPoint(8, 7)}) {
        p.drawPoint(point);
    }
    p.setPen(QColor(255, 255, 255));
    p.drawPoint(7, 5);
    p.drawPoint(8, 5);
    p.drawPoint(8, 6);
    // Two rows of neck, then two of foot, the lower one darker as its shaded edge.
    p.fillRect(QRect(7, 12, 2, 2), QColor(176, 180, 188));
    p.fillRect(QRect(4, 14, 8, 1), QColor(220, 222, 228));
    p.fillRect(QRect(4, 15, 8, 1), QColor(130, 134, 142));
    return image;
}

}  // namespace

QImage PaintWindowIcon(int size) {
    if (size <= 16) {
        return PaintSmallWindowIcon().scaled(size, size);
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // From here one unit is a hundredth of the icon: 0.48 pixels at size 48.
    p.scale(size / 100.0, size / 100.0);
    PaintStand(p);
    PaintBezel(p);
    PaintScreen(p);
    PaintGloss(p);
    // Painting has to be finished before the image is read for the conversion.
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
