/*
 * Writes the window's description as JSON, from which the page makes its controls.
 * PageDescriptionJson appends the window's fields and then one object per control to a single
 * string. Commas are decided by that string's last character, so fields must be added one after
 * another with nothing stray between them. Sizes and positions go out as described, unscaled,
 * along with the design's pixels per inch.
 */
#include "page_description.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "control_description.h"
#include "edit_boxes.h"
#include "edit_limit.h"
#include "scrolling_rules.h"
#include "spoken_texts.h"
#include "window_description.h"

namespace {

// A JSON string: quotes, backslashes and control characters escaped, the rest
// as it is (UTF-8).
void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // Plain char may be signed: the bytes of non-ASCII UTF-8 text, 0x80 and up, would then be
        // negative and wrongly pass the 0x20 test below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendField(std::string& out, std::string_view name) {
    // Needs out to be non-empty. Only an object's first field follows '{'; a text value ending in
    // a brace is still closed by a quote, so the two cannot be confused.
    if (out.back() != '{') out += ',';
    AppendString(out, name);
    out += ':';
}

void AppendField(std::string& out, std::string_view name, std::string_view text) {
    AppendField(out, name);
    AppendString(out, text);
}

void AppendField(std::string& out, std::string_view name, int value) {
    AppendField(out, name);
    out += std::to_string(value);
}

void AppendColour(std::string& out, std::string_view name, Colour colour) {
    // '#', six hex digits and the terminating zero fill the buffer exactly for channels of 0 to
    // 255: 255, 128, 0 gives #ff8000.
    char css[8];
    std::snprintf(css, sizeof css, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    AppendField(out, name, css);
}

// The CSS system colour of the same name.
constexpr std::string_view SystemColourName(SystemColour colour) {
    switch (colour) {
        case SystemColour::ButtonFace: return "ButtonFace";
    }
    // Reached only by a value without a case above, so a new colour needs its own case.
    return "";
}

constexpr std::string_view KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Picture: return "picture";
        case ControlKind::Label: return "label";
        case ControlKind::Edit: return "edit";
        case ControlKind::Button: return "button";
    }
    return "";
}

constexpr std::string_view StyleName(FontStyle style) {
    switch (style) {
        case FontStyle::Regular: return "regular";
        case FontStyle::Bold: return "bold";
        case FontStyle::Italic: return "italic";
    }
    return "";
}

}  // namespace

std::string PageDescriptionJson() {
    const WindowDescription& window = kForm1Description;
    std::vector<Rect> visible;
    for (const ControlDescription& control : ControlDescriptions())
        visible.push_back({control.left, control.top, control.width, control.height});
    const Size extent = ContentExtent(visible);

    std::string out = "{";
    AppendField(out, "name", window.name);
    AppendField(out, "caption", window.caption);
    AppendField(out, "clientWidth", window.clientWidth);
    AppendField(out, "clientHeight", window.clientHeight);
    AppendField(out, "extentWidth", extent.width);
    AppendField(out, "extentHeight", extent.height);
    AppendField(out, "designPixelsPerInch", window.designPixelsPerInch);
    AppendField(out, "fontHeight", window.defaultFont.height);
    AppendField(out, "background", SystemColourName(window.background));
    AppendField(out, "editLimit", static_cast<int>(kMaxEditLength));
    // Writes just the name and colon; the array built below is the value.
    AppendField(out, "controls");
    out += '[';
    for (const ControlDescription& control : ControlDescriptions()) {
        if (out.back() != '[') out += ',';
        out += '{';
        AppendField(out, "kind", KindName(control.kind));
        AppendField(out, "name", control.name);
        AppendField(out, "left", control.left);
        AppendField(out, "top", control.top);
        AppendField(out, "width", control.width);
        AppendField(out, "height", control.height);
        AppendField(out, "fontHeight", control.font.height);
        AppendField(out, "fontStyle", StyleName(control.font.style));
        AppendColour(out, "colour", control.colour);
        // Written for every control, so one outside the tab order carries kNoTab here.
        AppendField(out, "tabIndex", control.tabIndex);
        AppendField(out, "caption", control.caption);
        // An edit box takes its name from its table row, a picture the fixed one; a control with
        // neither has no accessibleName field at all.
        if (const EditBoxRow* row = EditBoxRowNamed(control.name)) {
            AppendField(out, "accessibleName", EditBoxAccessibleName(*row));
        } else if (control.kind == ControlKind::Picture) {
            AppendField(out, "accessibleName", kPictureAccessibleName);
        }
        out += '}';
    }
    out += "]}";
    return out;
}
