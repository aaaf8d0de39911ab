// libFuzzer target over the window's key rule, for a stream of key presses as
// the system delivers them. Aborts on any broken promise:
// - every outcome is one of the rule's outcomes;
// - with Alt a key is the control's own, and so is every key the rule does not know;
// - Tab moves to the next control, Shift+Tab to the previous one, Ctrl+Tab does
//   nothing, in an edit box and on a button alike;
// - Enter and Escape press nothing in an edit box; Escape presses nothing on a
//   button either, and Enter presses it once per press: never on a repeat, and
//   with the key held down, one click however many repeats follow;
// - on a button Right and Down go to the next control, Left and Up to the previous;
// - in an edit box Left and Right are the box's own, Up moves the caret left and
//   Down right, extending the selection with Shift.
//
// Input: one byte per press: bits 0-2 the key (Tab, Enter, Escape, Left, Right,
// Up, Down, another), bit 3 Shift, bit 4 Ctrl, bit 5 Alt, bit 6 a button (else an
// edit box), bit 7 an auto-repeat of the key before, when it is the same key.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "key_rule.h"

namespace {

constexpr Key kKeys[] = {Key::Tab, Key::Enter, Key::Escape, Key::Left, Key::Right, Key::Up, Key::Down, Key::Other};

[[noreturn]] void Fail(const char* what, std::size_t press) {
    std::fprintf(stderr, "press %zu: %s\n", press, what);
    std::abort();
}

bool IsOutcome(KeyOutcome outcome) {
    switch (outcome) {
        case KeyOutcome::ControlsOwn:
        case KeyOutcome::Nothing:
        case KeyOutcome::Click:
        case KeyOutcome::FocusNext:
        case KeyOutcome::FocusPrevious:
        case KeyOutcome::CaretLeft:
        case KeyOutcome::CaretRight:
        case KeyOutcome::CaretLeftExtending:
        case KeyOutcome::CaretRightExtending:
            return true;
    }
    return false;
}

// What the window's keyboard rules say a press does, written from their list.
KeyOutcome Expected(Key key, KeyModifiers held, bool button, bool repeat) {
    if (held.alt) return KeyOutcome::ControlsOwn;
    switch (key) {
        case Key::Tab:
            return held.ctrl ? KeyOutcome::Nothing : held.shift ? KeyOutcome::FocusPrevious : KeyOutcome::FocusNext;
        case Key::Enter:
            return button && !repeat ? KeyOutcome::Click : KeyOutcome::Nothing;
        case Key::Escape:
            return KeyOutcome::Nothing;
        case Key::Left:
            return button ? KeyOutcome::FocusPrevious : KeyOutcome::ControlsOwn;
        case Key::Right:
            return button ? KeyOutcome::FocusNext : KeyOutcome::ControlsOwn;
        case Key::Up:
            return button ? KeyOutcome::FocusPrevious
                          : held.shift ? KeyOutcome::CaretLeftExtending : KeyOutcome::CaretLeft;
        case Key::Down:
            return button ? KeyOutcome::FocusNext
                          : held.shift ? KeyOutcome::CaretRightExtending : KeyOutcome::CaretRight;
        case Key::Other:
            return KeyOutcome::ControlsOwn;
    }
    return KeyOutcome::ControlsOwn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int previousKey = -1;
    int clicksWhileHeld = 0;
    for (std::size_t press = 0; press < size; ++press) {
        const std::uint8_t byte = data[press];
        const int keyIndex = byte & 7;
        const Key key = kKeys[keyIndex];
        const KeyModifiers held{.shift = (byte & 8) != 0, .ctrl = (byte & 16) != 0, .alt = (byte & 32) != 0};
        const bool button = (byte & 64) != 0;
        // A repeat is of the key held down: the one pressed last.
        const bool repeat = (byte & 128) != 0 && keyIndex == previousKey;
        if (!repeat) clicksWhileHeld = 0;
        previousKey = keyIndex;

        const KeyOutcome outcome = KeyRule(key, held, button ? ControlKind::Button : ControlKind::Edit, repeat);
        if (!IsOutcome(outcome)) Fail("an outcome that is none of the rule's", press);
        if (outcome != Expected(key, held, button, repeat)) Fail("an outcome other than the rule's", press);
        if (outcome == KeyOutcome::Click && ++clicksWhileHeld > 1) Fail("a held key clicked more than once", press);
    }
    return 0;
}
