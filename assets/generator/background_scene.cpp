/*
 * Builds the picture in two stages: the layers are blended on one shared canvas, then the result
 * becomes an 8-bit image on which QPainter draws the dividers and the formula. Planet and ground
 * mix into what is already there, so the layer calls must stay in order from far to near.
 */
#include "background_scene.h"

#include <QPainter>
#include <QPen>

#include "scene_canvas.h"
#include "scene_layers.h"
#include "scene_layout.h"

namespace {

void DrawDividers(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QLine& line : {scene::kColumnDivider, scene::kGivenDivider, scene::kSolutionDivider}) {
        const int half = scene::kDividerWidth / 2;
        // The 1 is added because both end points belong to the line.
        const QRect band = line.dx() == 0
                               ? QRect(line.x1() - half, line.y1(), scene::kDividerWidth, line.dy() + 1)
                               : QRect(line.x1(), line.y1() - half, line.dx() + 1, scene::kDividerWidth);
        painter.fillRect(band, scene::kDividerColour);
    }
}

}  // namespace

QImage PaintBackgroundScene() {
    scene::Canvas canvas(scene::kWidth, scene::kHeight);
    scene::PaintSky(canvas);
    scene::AddStarField(canvas);
    scene::AddBrightStar(canvas);
    scene::PaintMoon(canvas);
    scene::PaintPlanet(canvas);
    scene::PaintGround(canvas);
    QImage image = canvas.ToImage();
    QPainter painter(&image);
    DrawDividers(painter);
    DrawVelocityFormula(painter, scene::kFormulaBox);
    painter.end();
    return image;
}
