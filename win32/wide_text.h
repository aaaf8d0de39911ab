#pragma once
// Texts between the program's UTF-8 and the UTF-16 of the Win32 interfaces.
#include <string>
#include <string_view>

// `text` (UTF-8) as UTF-16; an invalid byte becomes U+FFFD.
std::wstring Wide(std::string_view text);

// `text` (UTF-16) as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view text);
