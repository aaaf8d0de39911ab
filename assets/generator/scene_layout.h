#pragma once
// Where the background picture's features stand, in picture pixels (799 x 600). The
// window shows the picture stretched to 797 x 600 and lays its labels over it, so the
// dividing lines and the formula go where the labels leave room, and the areas behind
// the labels are kept dark (light and yellow texts) or bright (the green solution line).
#include <QColor>
#include <QLine>
#include <QPointF>
#include <QRect>

namespace scene {

constexpr int kWidth = 799;
constexpr int kHeight = 600;

// The dividing lines: light blue, 3 pixels wide, centred on these segments.
constexpr QColor kDividerColour{106, 147, 255};
constexpr int kDividerWidth = 3;
// Between the given and sought column (its texts end by x 327) and the result column
// (its texts start at x 360), from under the title down to the solution divider.
constexpr QLine kColumnDivider{354, 47, 354, 404};
// Under the gravitational constant (its texts end at y 250), above "Найти:" (from y 272).
constexpr QLine kGivenDivider{22, 262, 355, 262};
// Under the density line (ends at y 386), above "Решение:" (from y 412).
constexpr QLine kSolutionDivider{22, 402, 638, 402};

// The formula of the first solution line sits between its two texts (the first ends
// near x 423, the second starts at x 528; both are 18 pixels high from y 448 and 452).
constexpr QRect kFormulaBox{427, 442, 86, 37};
constexpr QColor kFormulaColour{0, 128, 0};

// The bright white star and the small half-lit moon of the upper left and middle.
constexpr QPointF kStarCentre{160, 88};
constexpr QPointF kMoonCentre{393, 55};
constexpr float kMoonRadius = 12;

// The banded planet: its left limb at x 515 and its top at y 58, the rest cut by the
// right edge and the horizon.
constexpr QPointF kPlanetCentre{800, 343};
constexpr float kPlanetRadius = 285;

// The horizon, where the ground starts, and the bright haze on the ground behind it:
// full from the horizon down to y 470, still bright behind the second solution line
// (y 480 to 498), dark from y 514 on, where the light-green texts of the lower lines are.
constexpr float kHorizonY = 447;
constexpr float kHazeFullEnd = 470;
constexpr float kHazeBrightEnd = 500;
constexpr float kHazeEnd = 514;

}  // namespace scene
