#pragma once
// What the error box shows for an exception that leaves one of the program's
// handlers, for every front end.
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "error_box_rules.h"

// The error box's texts, UTF-8.
struct ErrorBoxTexts {
    // The application's title.
    std::string caption;
    // What the box shows (ErrorBoxShownText of the message with its full stop).
    std::string shown;
    // What Ctrl+C in the box copies (ErrorBoxCopiedText), with "\n" line ends.
    std::string copied;
    bool operator==(const ErrorBoxTexts&) const = default;
};

// The message of a thrown value that is no exception class and carries no text.
inline constexpr std::string_view kUnknownErrorMessage = "Unknown error";

// The box for `error` under `caption`: an EAbort shows none (nullopt); an
// Exception shows its message, the part it quotes kept in its own order and
// shortened, for a box that lays out its paragraph as `paragraph` says; any
// other std::exception its what(); any other value kUnknownErrorMessage; each
// with its full stop. After an EMathError the arithmetic environment is reset
// first, so that the next action starts from a clean one.
std::optional<ErrorBoxTexts> ErrorBoxFor(std::exception_ptr error, std::string_view caption,
                                         const GraphemeEnds& graphemeEnds,
                                         BoxParagraph paragraph = BoxParagraph::FirstStrongDirection);
