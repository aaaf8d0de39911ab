#pragma once
// The exercise windows that the accessibility interfaces speak for, each handed
// over by the window itself with the controls it holds: the factory makes the
// window's own interface for such a window, and an edit box of it is named from
// the table of edit_boxes.h.
class QWidget;
struct Form1Controls;

// While it lives, window counts as an exercise window holding controls. Make it
// a member of the window, declared before the window makes its controls, so that
// the window is known before any interface of it is asked for, and forgotten
// before its controls go.
class AccessibleFormRegistration {
public:
    AccessibleFormRegistration(const QWidget& window, const Form1Controls& controls);
    ~AccessibleFormRegistration();
    AccessibleFormRegistration(const AccessibleFormRegistration&) = delete;
    AccessibleFormRegistration& operator=(const AccessibleFormRegistration&) = delete;

private:
    const QWidget& window_;
};

// The controls of window when it is a registered exercise window, else null.
const Form1Controls* RegisteredFormControls(const QWidget& window);
