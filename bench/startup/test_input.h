#pragma once
// A user's input made through the X server's test extension, on a connection of
// its own to the display named by DISPLAY: the server delivers it to whichever
// window is under the pointer or has the focus, as it would a real device's.
class TestInput {
public:
    TestInput();
    ~TestInput();
    TestInput(const TestInput&) = delete;
    TestInput& operator=(const TestInput&) = delete;

    // Moves the pointer to (x, y) of the screen and waits until the server has it.
    void MovePointer(int x, int y);
    // Presses and releases the key of the digit 5.
    void TypeFive();
    // Presses and releases the left mouse button where the pointer is.
    void ClickLeft();

private:
    struct _XDisplay* display_;
};
