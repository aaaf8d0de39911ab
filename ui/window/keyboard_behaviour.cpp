/*
 * Filters the key presses of the controls in the tab order before the controls see them. Tab is
 * handled for all of them, Enter and the arrows for push buttons only, and focus moves go through
 * MoveFocus. Returning true consumes a key; false passes it on to the control.
 */
#include "keyboard_behaviour.h"

#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

namespace {

bool CanTakeFocus(const QWidget& control) {
    return control.isEnabled() && control.isVisibleTo(control.window()) &&
           (control.focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

KeyboardBehaviour::KeyboardBehaviour(std::vector<QWidget*> tabOrder, QObject* parent)
    : QObject(parent), tabOrder_(std::move(tabOrder)) {
    for (QWidget* control : tabOrder_) control->installEventFilter(this);
}

bool KeyboardBehaviour::MoveFocus(const QWidget* from, bool forward) const {
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), from) - tabOrder_.begin();
    // The last step comes back to the starting control, so it is tried after the others; with no
    // controls the loop never runs and % never divides by zero.
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        // Adding count mends a negative remainder: with 5 controls, back from index 0 gives -1 % 5
        // = -1, then (-1 + 5) % 5 = 4.
        const std::ptrdiff_t index = ((forward ? at + step : at - step) % count + count) % count;
        QWidget* next = tabOrder_[static_cast<std::size_t>(index)];
        if (CanTakeFocus(*next)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool KeyboardBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* control = static_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool ctrlOrAlt = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;

    switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (ctrlOrAlt) return false;
            // Key_Backtab and Key_Tab with Shift both go backward.
            MoveFocus(control, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            // Consumed even if no control took the focus, so Qt's own tab handling does not run as
            // well.
            return true;
        default:
            break;
    }

    auto* button = qobject_cast<QPushButton*>(control);
    if (button == nullptr) return false;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held Enter clicks once; its repeats are consumed without a click.
            if (!key->isAutoRepeat()) button->click();
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            MoveFocus(control, true);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            MoveFocus(control, false);
            return true;
        default:
            return false;
    }
}
