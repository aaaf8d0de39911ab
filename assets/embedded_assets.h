#pragma once
// The pictures and icons that travel inside the program (Qt resources).
#include <QByteArray>
#include <QIcon>

// The name of the program's desktop entry, without ".desktop".
inline constexpr char kDesktopFileName[] = PLANET_DESKTOP_ID;

// The background picture's JPEG file.
QByteArray BackgroundPictureData();
// The window icon, all six sizes (the title bar takes the 16-pixel one).
QIcon WindowIcon();
// The 32 x 32 application icon.
QIcon ApplicationIcon();
