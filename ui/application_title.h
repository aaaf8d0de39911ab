#pragma once
#include <QString>

// The application title for the program file at path: the file's name without
// its directory, cut at its first ".", every character after the first in lower
// case ("MYPROG.EXE" gives "Myprog", "a.b.exe" gives "a").
QString ApplicationTitle(const QString& path);
