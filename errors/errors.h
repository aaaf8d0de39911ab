#pragma once
// The program's error classes. Every failure of an action is one of these; the
// window's click dispatch catches it and shows its message in the error box.
#include <exception>
#include <string>
#include <string_view>

// Base of every error the program raises; Message() is UTF-8.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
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
