#pragma once
// The window's description as the page's script builds the document from it:
// one JSON object with the window's name, caption, client size, design
// resolution, default font height and background colour (a CSS system colour),
// the content's extent, the edit boxes' length limit, and every control of ControlDescriptions() in
// creation order with its kind, name, rectangle, font, colour, tab index, text
// and, for an edit box and the picture, its accessible name.
#include <string>

std::string PageDescriptionJson();
