// The keyboard rules as `key, modifiers, control, repeat -> outcome` lines.
#include <gtest/gtest.h>

#include <string>

#include "key_rule.h"

namespace {

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kCtrlShift{.shift = true, .ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};

constexpr ControlKind kEdit = ControlKind::Edit;
constexpr ControlKind kButton = ControlKind::Button;

struct KeyLine {
    Key key;
    KeyModifiers modifiers;
    ControlKind control;
    bool repeat;
    KeyOutcome outcome;
};

using O = KeyOutcome;

constexpr KeyLine kLines[] = {
    // Tab walks the tab order from either kind of control; with Ctrl it does nothing.
    {Key::Tab, kNone, kEdit, false, O::FocusNext},
    {Key::Tab, kNone, kButton, false, O::FocusNext},
    {Key::Tab, kShift, kEdit, false, O::FocusPrevious},
    {Key::Tab, kShift, kButton, true, O::FocusPrevious},
    {Key::Tab, kCtrl, kEdit, false, O::Nothing},
    {Key::Tab, kCtrlShift, kButton, false, O::Nothing},
    {Key::Tab, kAlt, kEdit, false, O::ControlsOwn},
    // Enter presses a button once per press; a held key's repeats do nothing.
    {Key::Enter, kNone, kButton, false, O::Click},
    {Key::Enter, kCtrl, kButton, false, O::Click},
    {Key::Enter, kNone, kButton, true, O::Nothing},
    {Key::Enter, kNone, kEdit, false, O::Nothing},
    {Key::Enter, kNone, kEdit, true, O::Nothing},
    {Key::Enter, kAlt, kButton, false, O::ControlsOwn},
    // Escape presses nothing.
    {Key::Escape, kNone, kButton, false, O::Nothing},
    {Key::Escape, kNone, kEdit, false, O::Nothing},
    // The arrows on a button walk the tab order.
    {Key::Right, kNone, kButton, false, O::FocusNext},
    {Key::Down, kNone, kButton, false, O::FocusNext},
    {Key::Left, kNone, kButton, false, O::FocusPrevious},
    {Key::Up, kNone, kButton, true, O::FocusPrevious},
    {Key::Down, kShift, kButton, false, O::FocusNext},
    {Key::Up, kAlt, kButton, false, O::ControlsOwn},
    // In an edit box Up is Left and Down is Right, Shift extending.
    {Key::Up, kNone, kEdit, false, O::CaretLeft},
    {Key::Down, kNone, kEdit, true, O::CaretRight},
    {Key::Up, kShift, kEdit, false, O::CaretLeftExtending},
    {Key::Down, kShift, kEdit, false, O::CaretRightExtending},
    {Key::Up, kCtrl, kEdit, false, O::CaretLeft},
    {Key::Down, kCtrlShift, kEdit, false, O::CaretRightExtending},
    {Key::Up, kAlt, kEdit, false, O::ControlsOwn},
    {Key::Left, kNone, kEdit, false, O::ControlsOwn},
    {Key::Right, kShift, kEdit, false, O::ControlsOwn},
    // Every other key is the control's.
    {Key::Other, kNone, kEdit, false, O::ControlsOwn},
    {Key::Other, kCtrl, kButton, true, O::ControlsOwn},
};

TEST(KeyRule, EachKeyOnEachKindOfControlHasItsOutcome) {
    for (const KeyLine& line : kLines) {
        EXPECT_EQ(KeyRule(line.key, line.modifiers, line.control, line.repeat), line.outcome)
            << "key " << static_cast<int>(line.key) << " shift " << line.modifiers.shift << " ctrl "
            << line.modifiers.ctrl << " alt " << line.modifiers.alt << " on "
            << (line.control == kButton ? "a button" : "an edit box") << (line.repeat ? ", repeated" : "");
    }
}

}  // namespace
