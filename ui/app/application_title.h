#pragma once
#include <QString>

// The application title (title_rule.h) for the program file at path, with Qt's
// lower case: "MYPROG.EXE" gives "Myprog", "/opt/Tools.d/PROG" gives "Prog".
QString ApplicationTitle(const QString& path);
