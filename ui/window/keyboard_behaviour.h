#pragma once
// The window's keyboard rules, on top of what the controls do themselves:
// - Tab and Shift+Tab (without Ctrl or Alt) move to the next or previous control
//   in tab order, wrapping around at both ends and skipping a control that cannot
//   take the focus (a disabled button);
// - a control entered by the keyboard gets the focus for a Tab, so an edit box
//   selects its whole text; a click does not select;
// - Enter on a focused button presses it (Space does so by itself);
// - on a button, Right and Down move to the next control, Left and Up to the
//   previous one; in an edit box the arrows move the caret (TEdit.h).
// Enter and Escape in an edit box press nothing: neither button is a default or
// cancel button.
#include <QObject>
#include <vector>

class QWidget;

class KeyboardBehaviour : public QObject {
public:
    // Watches the controls of tabOrder, given in tab order.
    KeyboardBehaviour(std::vector<QWidget*> tabOrder, QObject* parent);

    // Gives the focus to the first control after `from` (before it, when
    // !forward) that can take it, wrapping around; returns false when none can.
    bool MoveFocus(const QWidget* from, bool forward) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QWidget*> tabOrder_;
};
