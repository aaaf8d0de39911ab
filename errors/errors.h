#pragma once
// The program's error classes. Every failure of an action is one of these; the
// window's click dispatch catches it and shows its message in the error box.
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

// Where a message quotes a text that came from outside the program (what the
// student typed): its offset and size in bytes.
struct QuotedSpan {
    std::size_t offset = 0;
    std::size_t size = 0;
    bool operator==(const QuotedSpan&) const = default;
};

// Base of every error the program raises; Message() is UTF-8.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    // The message prefix + quoted + suffix, which quotes `quoted`.
    Exception(std::string_view prefix, std::string_view quoted, std::string_view suffix);
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    // The quoted text's place in Message(), if the message quotes one.
    std::optional<QuotedSpan> Quoted() const noexcept { return quoted_; }

private:
    std::string message_;
    std::optional<QuotedSpan> quoted_;
};

// A text that is not a number: "'<text>' is not a valid floating point value".
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Base of the floating-point errors of the arithmetic.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// A silent abort: the click dispatch drops it without a message.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

// The text the error box shows for a message: the message, with "." appended
// when it is not empty and its last byte is above '.' (46). UTF-8 letters end in
// a byte of 0x80 or more, so a Cyrillic last letter gets the "." too.
std::string ErrorBoxText(std::string_view message);
