#pragma once
// The error box's text as shown, made from the message that the box stands for.
#include <QString>
#include <optional>
#include <string_view>

#include "errors.h"

// Characters (grapheme clusters) shown at each end of a long quoted text. The
// box wraps its text at about 500 pixels; 2 x 32 characters of a few pixels
// each, with the message around them, take two or three lines.
inline constexpr int kShownQuotedEnds = 32;

// The text that the error box shows for `text`, a UTF-8 message (with its full
// stop) whose part `quoted` came from outside the program:
// - that part stands between U+2068 (first-strong isolate) and U+2069 (pop
//   directional isolate), so that no direction mark inside it can reorder the
//   rest: a pop inside it that would end the isolate early is dropped, and an
//   isolate that it leaves open is closed before the rest;
// - its control characters and line breaks show as blanks, as an edit box shows
//   them, so that it cannot start a paragraph of its own;
// - a part of more than 2 x kShownQuotedEnds + 1 characters shows only its first
//   and last kShownQuotedEnds characters, with "…" between.
// A message that quotes nothing shows as it is.
QString ErrorBoxDisplayText(std::string_view text, std::optional<QuotedSpan> quoted);
