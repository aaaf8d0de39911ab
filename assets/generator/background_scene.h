#pragma once
#include <QImage>

// Paints the window's background picture, 799 x 600 RGB: a dark red and orange space
// view with a white star, a half-lit moon, a banded planet and a rocky orange ground
// under a bright horizon, with the window's three dividing lines and the formula of the
// first cosmic velocity drawn in.
QImage PaintBackgroundScene();

// Draws V = √(G·M/R) in green into `box` (V, M and R italic, M over R under the radical).
class QPainter;
class QRect;
void DrawVelocityFormula(QPainter& painter, const QRect& box);
