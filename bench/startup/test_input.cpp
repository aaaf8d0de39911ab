/*
 * Queues synthetic pointer, key and button events on an X connection held from constructor to
 * destructor. MovePointer waits for the server; the other two only flush, so no round trip is
 * added to a running timing.
 */
#include "test_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

TestInput::TestInput() : display_(XOpenDisplay(nullptr)) {}

TestInput::~TestInput() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

void TestInput::MovePointer(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
}

void TestInput::TypeFive() {
    const KeyCode five = XKeysymToKeycode(display_, XK_5);
    XTestFakeKeyEvent(display_, five, True, CurrentTime);
    XTestFakeKeyEvent(display_, five, False, CurrentTime);
    XFlush(display_);
}

void TestInput::ClickLeft() {
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}
