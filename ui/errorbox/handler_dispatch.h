#pragma once
// Where an event reaches one of the program's own handlers (a button's click,
// and a control's paint). Qt's own frames (the widget's event handling, the
// signal that calls the handler, the paint pass) must not be unwound by an
// exception, so an exception that leaves a handler is kept here and raised
// again by the application object once the event's delivery has returned into
// its notify (application.h), where it is caught and reported.
#include <exception>

// Keeps the exception that left a handler; a later one replaces it.
void KeepHandlerException(std::exception_ptr exception) noexcept;

// Returns the kept exception, if any, and forgets it.
std::exception_ptr TakeHandlerException() noexcept;

// Runs a handler, keeping an exception that leaves it.
template <class Handler>
void DispatchHandler(Handler&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        KeepHandlerException(std::current_exception());
    }
}
