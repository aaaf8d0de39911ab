#pragma once
// How a label fits its caption to the layout: a label sizes itself to its caption
// in its font, its left edge fixed; where a substitute for the design font draws the
// caption wider than the layout's width, the label condenses it to that width so
// that it runs into nothing beside it.

// Pixels by which a caption may come out wider than its layout width before it is
// condensed.
inline constexpr int kLabelWidthTolerance = 4;

// The horizontal scale of a caption naturalWidth pixels wide in a layout width of
// designWidth: 1, or designWidth / naturalWidth when the caption is more than
// kLabelWidthTolerance wider; valid for naturalWidth >= 0.
double LabelCondensing(int naturalWidth, int designWidth);
