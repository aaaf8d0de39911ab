#pragma once
// The styles of the window's fonts.
enum class FontStyle { Regular, Bold, Italic };
