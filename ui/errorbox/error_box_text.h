#pragma once
// The error box's text as shown (error_box_rules.h), its characters counted as Qt
// finds them.
#include <QString>
#include <optional>
#include <string_view>

#include "errors.h"

// ErrorBoxShownText of `text`, a UTF-8 message with its full stop, with Qt's
// grapheme clusters.
QString ErrorBoxDisplayText(std::string_view text, std::optional<QuotedSpan> quoted);
