// Form1's keyboard rules (key_rule.h) on the messages of its controls, before
// they are dispatched.
#include <algorithm>

#include "form1.h"
#include "key_rule.h"

namespace {

bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

Key KeyOfVirtualKey(WPARAM key) {
    switch (key) {
        case VK_TAB:
            return Key::Tab;
        case VK_RETURN:
            return Key::Enter;
        case VK_ESCAPE:
            return Key::Escape;
        case VK_LEFT:
            return Key::Left;
        case VK_RIGHT:
            return Key::Right;
        case VK_UP:
            return Key::Up;
        case VK_DOWN:
            return Key::Down;
        default:
            return Key::Other;
    }
}

// The characters that the keys of the rules make (Ctrl+Enter makes a line feed).
Key KeyOfCharacter(WPARAM character) {
    switch (character) {
        case L'\t':
            return Key::Tab;
        case L'\r':
        case L'\n':
            return Key::Enter;
        case 0x1B:
            return Key::Escape;
        default:
            return Key::Other;
    }
}

// A key message's auto-repeat: the key was down before the message.
bool IsRepeat(LPARAM lParam) { return (lParam & (LPARAM{1} << 30)) != 0; }

}  // namespace

bool TForm1::MoveFocus(HWND from, bool forward) {
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    if (count == 0) return false;
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), from);
    std::ptrdiff_t index = at == tabOrder_.end() ? (forward ? count - 1 : 0) : at - tabOrder_.begin();
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        index = (index + (forward ? 1 : count - 1)) % count;
        HWND next = tabOrder_[static_cast<std::size_t>(index)];
        if (!IsWindowEnabled(next) || !IsWindowVisible(next)) continue;
        SetFocus(next);
        if (ChildOf(next)->control->kind == ControlKind::Edit) SendMessageW(next, EM_SETSEL, 0, -1);
        return true;
    }
    return false;
}

bool TForm1::PreTranslateMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_CHAR) return false;
    const Child* child = ChildOf(message.hwnd);
    if (child == nullptr) return false;
    const bool character = message.message == WM_CHAR;
    const KeyModifiers modifiers{.shift = KeyDown(VK_SHIFT), .ctrl = KeyDown(VK_CONTROL), .alt = KeyDown(VK_MENU)};
    const KeyOutcome outcome =
        KeyRule(character ? KeyOfCharacter(message.wParam) : KeyOfVirtualKey(message.wParam), modifiers,
                child->control->kind, IsRepeat(message.lParam));
    // The character of a key the rules took reaches no control, which would only beep.
    if (character) return outcome != KeyOutcome::ControlsOwn;
    switch (outcome) {
        case KeyOutcome::ControlsOwn:
            return false;
        case KeyOutcome::Nothing:
            return true;
        case KeyOutcome::Click:
            SendMessageW(message.hwnd, BM_CLICK, 0, 0);
            return true;
        case KeyOutcome::FocusNext:
        case KeyOutcome::FocusPrevious:
            MoveFocus(message.hwnd, outcome == KeyOutcome::FocusNext);
            return true;
        case KeyOutcome::CaretLeft:
        case KeyOutcome::CaretLeftExtending:
        case KeyOutcome::CaretRight:
        case KeyOutcome::CaretRightExtending: {
            // The box's own Left or Right, which extends the selection while Shift is down.
            MSG horizontal = message;
            horizontal.wParam =
                outcome == KeyOutcome::CaretLeft || outcome == KeyOutcome::CaretLeftExtending ? VK_LEFT : VK_RIGHT;
            DispatchMessageW(&horizontal);
            return true;
        }
    }
    return false;
}
