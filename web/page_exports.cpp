// The page's C++ as its script calls it: every rule and text comes from form/ and
// exercise/; the script only draws, binds and hands the browser's events here.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "edit_limit.h"
#include "key_rule.h"
#include "label_fitting.h"
#include "page_window.h"
#include "scrolling_rules.h"

namespace {

Key KeyNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Key> kKeys[] = {
        {"Tab", Key::Tab},         {"Enter", Key::Enter},       {"Escape", Key::Escape}, {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},        {"ArrowDown", Key::Down},
    };
    for (const auto& [keyName, key] : kKeys)
        if (name == keyName) return key;
    return Key::Other;
}

const char* OutcomeName(KeyOutcome outcome) {
    switch (outcome) {
        case KeyOutcome::ControlsOwn: return "ControlsOwn";
        case KeyOutcome::Nothing: return "Nothing";
        case KeyOutcome::Click: return "Click";
        case KeyOutcome::FocusNext: return "FocusNext";
        case KeyOutcome::FocusPrevious: return "FocusPrevious";
        case KeyOutcome::CaretLeft: return "CaretLeft";
        case KeyOutcome::CaretRight: return "CaretRight";
        case KeyOutcome::CaretLeftExtending: return "CaretLeftExtending";
        case KeyOutcome::CaretRightExtending: return "CaretRightExtending";
    }
    return "ControlsOwn";
}

}  // namespace

extern "C" {

// Starts the page for its file name (UTF-8); returns the start-up's exit code.
EMSCRIPTEN_KEEPALIVE int PageStart(const char* fileName) { return StartPageWindow(fileName); }

// The background picture's pixels for a canvas of width x height, or null when
// it could not be decoded (the error box then says why).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* PagePicturePixels(int width, int height) {
    return PaintPagePicture(width, height);
}

// A click of Button1 (1) or Button2 (2).
EMSCRIPTEN_KEEPALIVE void PageClick(int button) { ClickPageButton(button); }

// The key rule for a key by its name in the browser's keyboard events
// (KeyboardEvent.key) on an "edit" or a "button": the outcome's name.
EMSCRIPTEN_KEEPALIVE const char* PageKeyRule(const char* key, int shift, int ctrl, int alt, const char* kind,
                                             int repeat) {
    const ControlKind control = std::string_view(kind) == "button" ? ControlKind::Button : ControlKind::Edit;
    return OutcomeName(KeyRule(KeyNamed(key), KeyModifiers{shift != 0, ctrl != 0, alt != 0}, control, repeat != 0));
}

// The horizontal scale of a label's caption in its layout width.
EMSCRIPTEN_KEEPALIVE double PageLabelCondensing(int naturalWidth, int designWidth) {
    return LabelCondensing(naturalWidth, designWidth);
}

// The scroll position that brings [low, high) into a visible length.
EMSCRIPTEN_KEEPALIVE int PageScrollPosition(int position, int low, int high, int visible) {
    return PositionShowing(position, low, high, visible);
}

// Whether an edit of a box's text stays within the limit (lengths in UTF-16 units).
EMSCRIPTEN_KEEPALIVE int PageEditFits(int length, int replaced, int inserted) {
    return EditFits(static_cast<std::size_t>(length), static_cast<std::size_t>(replaced),
                    static_cast<std::size_t>(inserted))
               ? 1
               : 0;
}

// The browser announced another language: the separator is read again.
EMSCRIPTEN_KEEPALIVE void PageLanguageChanged() { RereadPageDecimalSeparator(); }
}
