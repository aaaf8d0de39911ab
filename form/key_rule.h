#pragma once
// The window's keyboard rules, for every front end, on top of what an edit box
// and a button do by themselves:
// - Tab and Shift+Tab move to the next or the previous control in tab order
//   (the front end wraps around and skips a control that cannot take the
//   focus); with Ctrl, Tab does nothing;
// - Enter on a focused button presses it once per press: the repeats of a key
//   held down do nothing, so that a held key cannot fire a stream of clicks
//   (and of error boxes) at the student; Space is the button's own;
// - on a button Right and Down go to the next control, Left and Up to the
//   previous one;
// - in an edit box Up moves the caret as Left does and Down as Right does,
//   extending the selection with Shift; Left and Right are the box's own;
// - Enter and Escape press nothing anywhere: neither button is a default or a
//   cancel button.
// A key with Alt is left to the control and the system (menus, the window
// manager's keys).
#include "control_description.h"

// The keys the rules know; every other key is the control's own.
enum class Key { Tab, Enter, Escape, Left, Right, Up, Down, Other };

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// What a key press does.
enum class KeyOutcome {
    // The control handles the key itself.
    ControlsOwn,
    // The key is taken and nothing happens.
    Nothing,
    // The focused button is pressed.
    Click,
    FocusNext,
    FocusPrevious,
    // The caret moves one step (with Ctrl one word, as Left and Right do),
    // extending the selection or not.
    CaretLeft,
    CaretRight,
    CaretLeftExtending,
    CaretRightExtending,
};

// The outcome of `key` pressed with `modifiers` on a control of kind `control`
// (an edit box or a button), `repeat` for the auto-repeat of a key held down.
KeyOutcome KeyRule(Key key, KeyModifiers modifiers, ControlKind control, bool repeat);
