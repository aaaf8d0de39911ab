#pragma once
// The window's keyboard rules (key_rule.h) on Qt's key events, for the
// controls in tab order. A control entered by the keyboard gets the focus for a
// Tab, so an edit box selects its whole text; a click does not select.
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
