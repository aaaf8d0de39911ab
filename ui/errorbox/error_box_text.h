#pragma once
// The error box's text as shown (error_box_rules.h), its characters counted as Qt
// finds them.
#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "errors.h"

// Qt's grapheme clusters of text, counted in code points (error_box_rules.h).
std::vector<std::size_t> QtGraphemeEnds(std::u32string_view text);

// ErrorBoxShownText of `text`, a UTF-8 message with its full stop, with Qt's
// grapheme clusters.
QString ErrorBoxDisplayText(std::string_view text, std::optional<QuotedSpan> quoted);
