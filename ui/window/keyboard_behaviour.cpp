/*
 * Puts key presses on the watched controls through KeyRule before the controls handle them.
 * eventFilter translates the Qt key, its modifiers and the kind of control into the rule's terms,
 * then carries out the outcome: it lets the press through, swallows it, clicks the button, moves
 * the focus or sends a replacement arrow key. Which key does what is decided in KeyRule, not here.
 */
#include "keyboard_behaviour.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "key_rule.h"

namespace {

// isVisibleTo asks whether the control would show if its window did, so a window still hidden does
// not rule its controls out. A control with ClickFocus alone fails the last test, as that policy
// lacks the TabFocus bit.
bool CanTakeFocus(const QWidget& control) {
    return control.isEnabled() && control.isVisibleTo(control.window()) &&
           (control.focusPolicy() & Qt::TabFocus) != 0;
}

Key KeyOf(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return Key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Enter;
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        default:
            return Key::Other;
    }
}

// Qt reports Shift+Tab as Backtab.
KeyModifiers ModifiersOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    // Meta counts as Alt, so the rule sees one flag for both.
    return {.shift = (held & Qt::ShiftModifier) != 0 || key.key() == Qt::Key_Backtab,
            .ctrl = (held & Qt::ControlModifier) != 0,
            .alt = (held & (Qt::AltModifier | Qt::MetaModifier)) != 0};
}

// The caret moved as the Left or Right key does, with Ctrl (a word) as pressed.
void MoveCaret(QWidget& edit, const QKeyEvent& key, bool right, bool extending) {
    // Shift and Alt are dropped here; Shift returns only when the caller asks to extend the
    // selection.
    Qt::KeyboardModifiers modifiers = key.modifiers() & (Qt::ControlModifier | Qt::KeypadModifier);
    if (extending) modifiers |= Qt::ShiftModifier;
    QKeyEvent horizontal(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, modifiers, key.nativeScanCode(),
                         key.nativeVirtualKey(), key.nativeModifiers(), QString(), key.isAutoRepeat());
    // sendEvent delivers at once, so an event on the stack is enough. It also runs the event
    // filters: the new press passes through eventFilter as Left or Right before the edit box gets
    // it.
    QCoreApplication::sendEvent(&edit, &horizontal);
}

}  // namespace

KeyboardBehaviour::KeyboardBehaviour(std::vector<QWidget*> tabOrder, QObject* parent)
    : QObject(parent), tabOrder_(std::move(tabOrder)) {
    for (QWidget* control : tabOrder_) control->installEventFilter(this);
}

bool KeyboardBehaviour::MoveFocus(const QWidget* from, bool forward) const {
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), from) - tabOrder_.begin();
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        // Adding count keeps a backward step from going negative: with 4 controls, one step back
        // from index 0 gives (-1 % 4 + 4) % 4 = 3. The last step lands on the starting control
        // itself, which may get the focus again.
        const std::ptrdiff_t index = ((forward ? at + step : at - step) % count + count) % count;
        QWidget* next = tabOrder_[static_cast<std::size_t>(index)];
        if (CanTakeFocus(*next)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // An empty list also ends here, as the loop never runs.
    return false;
}

bool KeyboardBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    // The constructor installs this filter on widgets only, which makes the cast valid.
    auto* control = static_cast<QWidget*>(watched);
    const auto& key = *static_cast<QKeyEvent*>(event);
    auto* button = qobject_cast<QPushButton*>(control);
    const ControlKind kind = button != nullptr ? ControlKind::Button : ControlKind::Edit;
    const KeyOutcome outcome = KeyRule(KeyOf(key.key()), ModifiersOf(key), kind, key.isAutoRepeat());
    switch (outcome) {
        case KeyOutcome::ControlsOwn:
            return false;
        case KeyOutcome::Nothing:
            return true;
        case KeyOutcome::Click:
            if (button != nullptr) button->click();
            return true;
        case KeyOutcome::FocusNext:
            MoveFocus(control, true);
            return true;
        case KeyOutcome::FocusPrevious:
            MoveFocus(control, false);
            return true;
        case KeyOutcome::CaretLeft:
        case KeyOutcome::CaretLeftExtending:
        case KeyOutcome::CaretRight:
        case KeyOutcome::CaretRightExtending:
            MoveCaret(*control, key, outcome == KeyOutcome::CaretRight || outcome == KeyOutcome::CaretRightExtending,
                      outcome == KeyOutcome::CaretLeftExtending || outcome == KeyOutcome::CaretRightExtending);
            return true;
    }
    return false;
}
