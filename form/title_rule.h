#pragma once
// The application's title, which is also the error box's caption, from the program
// file's name.
#include <functional>
#include <string>
#include <string_view>

// The platform's lower case of a UTF-8 text.
using LowerCase = std::function<std::string(std::string_view utf8)>;

// The title for the program file named fileName (UTF-8, without its directory): the
// name cut at its first ".", its first character kept and the rest in lowerCase
// ("MYPROG.EXE" gives "Myprog", "a.b.exe" gives "a", ".hidden" gives "").
std::string ApplicationTitle(std::string_view fileName, const LowerCase& lowerCase);
