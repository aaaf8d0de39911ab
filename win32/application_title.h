#pragma once
// The application title from the program file's path: its name without the
// directory, cut at its first ".", every character after the first in lower
// case ("C:\\X\\MYPROG.EXE" gives "Myprog", "a.b.exe" gives "a").
#include <string>
#include <string_view>

std::wstring ApplicationTitle(std::wstring_view path);

// The title of this process's program file.
std::wstring ProcessApplicationTitle();
