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
// Code units shown at most at each end of a long quoted text: a cluster may be
// a letter with thousands of marks, and the box lays out and draws what it
// shows, in time that grows with the marks stacked in one place.
inline constexpr int kShownQuotedUnits = 256;

// The text that the error box shows for `text`, a UTF-8 message (with its full
// stop) whose part `quoted` came from outside the program:
// - it starts with U+200E (left-to-right mark), so that the paragraph is laid
//   out left to right even where its direction is taken from the first strong
//   character, isolates or not;
// - that part stands between U+2068 (first-strong isolate) and U+2069 (pop
//   directional isolate), so that no direction mark inside it can reorder the
//   rest: a pop inside it that would end the isolate early is dropped, and an
//   isolate that it leaves open is closed before the rest;
// - its control characters and line breaks show as blanks, as an edit box shows
//   them, so that it cannot start a paragraph of its own;
// - a part of more than 2 x kShownQuotedEnds + 1 characters, or more than
//   2 x kShownQuotedUnits + 1 code units, shows only its first and last
//   kShownQuotedEnds characters, with "…" between, each end at most
//   kShownQuotedUnits code units; a character longer than that is cut there.
// A message that quotes nothing shows as it is.
QString ErrorBoxDisplayText(std::string_view text, std::optional<QuotedSpan> quoted);
