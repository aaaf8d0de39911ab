#pragma once
// The error box's text as shown, from the message with its full stop: a quoted
// text of the user's (QuotedSpan) stands between a first-strong isolate and its
// pop, balanced; its control characters and line breaks show as blanks; one of
// more than 2 x 32 + 1 characters shows its first and last 32 with "…" between.
#include <optional>
#include <string>
#include <string_view>

#include "errors.h"

std::wstring ShownErrorText(std::string_view text, std::optional<QuotedSpan> quoted);
