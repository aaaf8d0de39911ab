#pragma once
// How long an edit box's text may be, for every front end. Lengths are in
// UTF-16 code units, as both toolkits count a text.
#include <cstddef>

// The longest text an edit box takes: the system's own default limit of a Win32
// edit box and the line edit's own default. A box lays out its whole text at
// every change and draws it at every blink of the caret, in time linear in its
// length; at this length a key stays far below a tenth of a second, where ten
// megabytes take seconds.
inline constexpr std::size_t kMaxEditLength = 32767;

// Whether a text of `length` units, its `replaced` units (a selection, at most
// `length`) replaced by `inserted` units, stays within kMaxEditLength. An edit
// that does not fit is refused whole, so that a text is never cut into another
// number.
constexpr bool EditFits(std::size_t length, std::size_t replaced, std::size_t inserted) {
    return length >= replaced && inserted <= kMaxEditLength && length - replaced <= kMaxEditLength - inserted;
}
