#pragma once
// What the window's text rules ask of the system: a lower case and the grapheme
// clusters of a text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// utf8 in the system's lower case (UTF-8).
std::string LowerCaseUtf8(std::string_view utf8);

// The end of each grapheme cluster of text, ascending, the last one its length:
// a code point with every combining mark or joiner that follows it.
std::vector<std::size_t> GraphemeEndsOf(std::u32string_view text);

// The application title of this process's program file.
std::wstring ProcessApplicationTitle();
