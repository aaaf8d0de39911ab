#pragma once
// The pictures and icons that travel inside the program (Qt resources).
#include <QByteArray>
#include <QIcon>

// The name of the program's desktop entry, without ".desktop".
inline constexpr char kDesktopFileName[] = PLANET_DESKTOP_ID;

// The background picture's JPEG file, read in place inside the program.
QByteArray BackgroundPictureData();

// The largest window icon a window manager is offered: title bars, task bars and
// window switchers draw a window's icon at 16 to 128 pixels. Every size offered
// goes into the window's icon property, which the window manager reads before it
// maps the window; the file's 256 and 512 pixel images would make up nearly all of
// it.
inline constexpr int kLargestWindowManagerIcon = 128;

// The window icon: all six images of the icon file, each decoded when first asked
// for; it offers the sizes up to kLargestWindowManagerIcon (the title bar takes the
// 16-pixel one), and a larger request is served by the 256 or 512 pixel image.
QIcon WindowIcon();

// Side of the application icon's one image.
inline constexpr int kApplicationIconSize = 32;
// The 32 x 32 application icon, decoded when first asked for.
QIcon ApplicationIcon();
