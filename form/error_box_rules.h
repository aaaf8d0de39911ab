#pragma once
// The error box's texts, for every front end: what it shows and what Ctrl+C in it
// copies. The full stop that ends every message is errors.h's ErrorBoxText; the
// rules here make the shown text of a message that quotes what the student typed.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors.h"

// Characters (grapheme clusters) shown at each end of a long quoted text. The
// box wraps its text at about 500 pixels; 2 x 32 characters of a few pixels
// each, with the message around them, take two or three lines.
inline constexpr std::size_t kShownQuotedEnds = 32;
// Code units (UTF-16) shown at most at each end of a long quoted text: a cluster
// may be a letter with thousands of marks, and the box lays out and draws what it
// shows, in time that grows with the marks stacked in one place.
inline constexpr std::size_t kShownQuotedUnits = 256;

// The platform's grapheme clusters of a text of Unicode code points: the index
// just after each cluster, ascending, the last one the text's length.
using GraphemeEnds = std::function<std::vector<std::size_t>(std::u32string_view text)>;

// How a front end's box lays out the paragraph of its text.
enum class BoxParagraph {
    FirstStrongDirection,  // in the direction of its first strong character
    LeftToRight,           // always left to right
};

// The text that the error box shows for `text`, a UTF-8 message (with its full
// stop) whose part `quoted` came from outside the program:
// - in a box whose paragraph takes the direction of its first strong
//   character, it starts with U+200E (left-to-right mark), so that the message
//   is laid out left to right whatever the quoted text starts with; a box that
//   lays it out left to right anyway gets no mark: a mark is drawn invisibly
//   everywhere, but some layouts (wine's) misplace the glyphs around one in a
//   text with right-to-left letters, and predate the isolates (U+2066 to
//   U+2069), which they draw as boxes;
// - the quoted part reads in its own order, left to right as the edit box
//   showed it, and no direction mark inside it can reorder the rest: a pop
//   (U+202C, U+2069) inside it that closes nothing it opened is dropped, and an
//   embedding, override or isolate that it leaves open is closed at its end;
// - its control characters and line breaks show as blanks, as an edit box shows
//   them, so that it cannot start a paragraph of its own;
// - a part of more than 2 x kShownQuotedEnds + 1 clusters, or more than
//   2 x kShownQuotedUnits + 1 code units, shows only its first and last
//   kShownQuotedEnds clusters, with "…" between, each end at most
//   kShownQuotedUnits code units; a cluster longer than that is cut there,
//   between code points.
// A message that quotes nothing, or a span that lies outside it, shows as it is.
// A byte of the quoted part that is no valid UTF-8 shows as U+FFFD.
std::string ErrorBoxShownText(std::string_view text, std::optional<QuotedSpan> quoted,
                              const GraphemeEnds& graphemeEnds, BoxParagraph paragraph);

// What Ctrl+C in the box copies: the caption and the whole text, one line each,
// with no marks added (UTF-8).
std::string ErrorBoxCopiedText(std::string_view caption, std::string_view text);
