#pragma once
// The exercise window of the page: the two buttons' handlers and the window's
// state, on the controls that the page's script holds (page_bridge.h).
#include <cstdint>
#include <string>
#include <string_view>


// Starts the page by the program's start-up sequence, for the page file named
// fileName (its last path segment, decoded), whose title captions the error
// box: the separator, the window built from its description on the background
// picture, then shown. Returns the sequence's exit code: 0, or
// kStartFailedExitCode where no window could be made (and the page says why).
int StartPageWindow(std::string_view fileName);

// The background picture decoded at its first paint, as RGBA pixels for a canvas
// of width x height; null after a decoding error, which the error box shows.
const std::uint8_t* PaintPagePicture(int width, int height);

// Reads the decimal separator of the browser's language again.
void RereadPageDecimalSeparator();

// Runs Button1Click (button 1) or Button2Click (button 2) on the window's
// controls; what it raises goes into the error box.
void ClickPageButton(int button);
