#pragma once
// Where a click reaches its handler. Qt's own frames (the button's event
// handling and the signal that calls the handler) must not be unwound by an
// exception, so an exception that leaves a handler is kept here and raised again
// by the application object once the event's delivery has returned into its
// notify (application.h), where it is caught and reported.
#include <exception>

// Keeps the exception that left a click handler; a later one replaces it.
void KeepClickException(std::exception_ptr exception) noexcept;

// Returns the kept exception, if any, and forgets it.
std::exception_ptr TakeClickException() noexcept;

// Runs a click handler, keeping an exception that leaves it.
template <class Handler>
void DispatchClick(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        KeepClickException(std::current_exception());
    }
}
