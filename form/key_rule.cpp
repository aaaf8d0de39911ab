/*
 * Decides what a key press does from its arguments alone, keeping no state between presses; the
 * caller carries out the outcome.
 */
#include "key_rule.h"

KeyOutcome KeyRule(Key key, KeyModifiers modifiers, ControlKind control, bool repeat) {
    // Tested first, so that Alt overrides every rule below, Alt+Tab included.
    if (modifiers.alt) return KeyOutcome::ControlsOwn;
    const bool button = control == ControlKind::Button;
    switch (key) {
        case Key::Tab:
            if (modifiers.ctrl) return KeyOutcome::Nothing;
            return modifiers.shift ? KeyOutcome::FocusPrevious : KeyOutcome::FocusNext;
        case Key::Enter:
            // A repeat gives Nothing, not ControlsOwn, which would let the button handle the held
            // key itself.
            return button && !repeat ? KeyOutcome::Click : KeyOutcome::Nothing;
        case Key::Escape:
            return KeyOutcome::Nothing;
        case Key::Left:
        case Key::Up:
            if (button) return KeyOutcome::FocusPrevious;
            if (key == Key::Left) return KeyOutcome::ControlsOwn;
            // Ctrl is not looked at here: Ctrl+Up also gives CaretLeft.
            return modifiers.shift ? KeyOutcome::CaretLeftExtending : KeyOutcome::CaretLeft;
        case Key::Right:
        case Key::Down:
            if (button) return KeyOutcome::FocusNext;
            if (key == Key::Right) return KeyOutcome::ControlsOwn;
            return modifiers.shift ? KeyOutcome::CaretRightExtending : KeyOutcome::CaretRight;
        case Key::Other:
            break;
    }
    return KeyOutcome::ControlsOwn;
}
