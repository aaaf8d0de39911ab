#pragma once
// The painted layers of the background scene, in the order they are laid down.
#include "scene_canvas.h"

namespace scene {

// Dark red space, darkest at the top, with faint nebulae and a warm glow over the horizon.
void PaintSky(Canvas& canvas);
// Sparse small stars over the sky (before the planet and the ground cover them).
void AddStarField(Canvas& canvas);
// The bright white star with its glow and rays.
void AddBrightStar(Canvas& canvas);
// The small moon, lit from the left (the star's side), its right half dark.
void PaintMoon(Canvas& canvas);
// The banded planet, lit from behind on the left, its right part in shadow.
void PaintPlanet(Canvas& canvas);
// The bright horizon and the orange rocky ground in front of it.
void PaintGround(Canvas& canvas);

// The horizon's height at column x: a gentle line of low hills around kHorizonY.
float HorizonAt(float x);

}  // namespace scene
