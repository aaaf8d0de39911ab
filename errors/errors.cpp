/*
 * Joins a message from its parts while noting where the quoted text lies, and ends error box texts
 * with a full stop.
 */
#include "errors.h"

Exception::Exception(std::string_view prefix, std::string_view quoted, std::string_view suffix)
    : message_(std::string(prefix).append(quoted).append(suffix)), quoted_(QuotedSpan{prefix.size(), quoted.size()}) {}

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // Where char is signed, bytes from 0x80 up would compare as negative without the cast; '!'
    // (33) stays bare, '?' (63) becomes "?.".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}
