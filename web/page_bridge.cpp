/*
 * Carries the C++ side's reads and writes of the window over to JavaScript. The functions in
 * namespace page unpack their views into pointers and lengths for the EM_JS functions, whose
 * bodies run as JavaScript and use the page object. Results come back as numbers or as heap
 * blocks, which Taken and GraphemeEnds copy and free. Module.page must be set before the first
 * call.
 */
#include "page_bridge.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// Each call goes to the object that the page's script sets as Module.page. Texts
// cross as UTF-8 with their length; a text that comes back is allocated here with
// malloc and freed by the C++ side.
// clang-format off
EM_JS(char*, page_edit_text, (const char* name, int length), {
    return Module.page.allocate(Module.page.editText(UTF8ToString(name, length)));
});
// UTF8ToString stops at a zero byte even within the given length, so a text with one inside
// arrives cut short there.
EM_JS(void, page_set_edit_text, (const char* name, int nameLength, const char* text, int length), {
    Module.page.setEditText(UTF8ToString(name, nameLength), UTF8ToString(text, length));
});
EM_JS(char*, page_label_caption, (const char* name, int length), {
    return Module.page.allocate(Module.page.labelCaption(UTF8ToString(name, length)));
});
EM_JS(void, page_set_label_caption, (const char* name, int nameLength, const char* text, int length), {
    Module.page.setLabelCaption(UTF8ToString(name, nameLength), UTF8ToString(text, length));
});
// Whatever truthy or falsy value the page answers with becomes 1 or 0 for the C++ side.
EM_JS(int, page_control_enabled, (const char* name, int length), {
    return Module.page.controlEnabled(UTF8ToString(name, length)) ? 1 : 0;
});
EM_JS(void, page_set_control_enabled, (const char* name, int length, int enabled), {
    Module.page.setControlEnabled(UTF8ToString(name, length), enabled !== 0);
});
EM_JS(void, page_describe_control, (const char* name, int nameLength, const char* text, int length), {
    Module.page.describeControl(UTF8ToString(name, nameLength), UTF8ToString(text, length));
});
EM_JS(void, page_announce, (const char* text, int length), {
    Module.page.announce(UTF8ToString(text, length));
});
EM_JS(void, page_show_error_box, (const char* caption, int captionLength, const char* shown, int shownLength,
                                  const char* copied, int copiedLength), {
    Module.page.showErrorBox(UTF8ToString(caption, captionLength), UTF8ToString(shown, shownLength),
                             UTF8ToString(copied, copiedLength));
});
EM_JS(void, page_build_window, (const char* description, int length), {
    Module.page.buildWindow(UTF8ToString(description, length));
});
EM_JS(void, page_show_window, (), {
    Module.page.showWindow();
});
EM_JS(void, page_report_start_failure, (const char* message, int length), {
    Module.page.reportStartFailure(UTF8ToString(message, length));
});
// toLowerCase ignores the user's locale and can change a text's length, so the result gets a block
// of its own.
EM_JS(char*, page_lower_case, (const char* text, int length), {
    return Module.page.allocate(UTF8ToString(text, length).toLowerCase());
});
// Writes the ends of the clusters of the code points at `points` into a new
// array of 32-bit indices, its length first.
EM_JS(unsigned*, page_grapheme_ends, (const unsigned* points, int count), {
    return Module.page.graphemeEnds(HEAPU32.subarray(points >> 2, (points >> 2) + count));
});
// clang-format on

namespace page {

namespace {

// unique_ptr would release with delete by default, which must not be used on memory from malloc.
struct Free {
    void operator()(void* p) const { std::free(p); }
};

// Takes ownership of text and frees it once the copy is made. The copy ends at the first zero
// byte, so the block must have a terminator. A null pointer gives an empty string.
std::string Taken(char* text) {
    const std::unique_ptr<char, Free> owned(text);
    return text != nullptr ? std::string(text) : std::string();
}

// Counts bytes, not characters: "М³" has length 4. The count must fit in an int.
int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

std::string EditText(std::string_view name) { return Taken(page_edit_text(name.data(), Length(name))); }

void SetEditText(std::string_view name, std::string_view text) {
    page_set_edit_text(name.data(), Length(name), text.data(), Length(text));
}

std::string LabelCaption(std::string_view name) { return Taken(page_label_caption(name.data(), Length(name))); }

void SetLabelCaption(std::string_view name, std::string_view text) {
    page_set_label_caption(name.data(), Length(name), text.data(), Length(text));
}

bool ControlEnabled(std::string_view name) { return page_control_enabled(name.data(), Length(name)) != 0; }

void SetControlEnabled(std::string_view name, bool enabled) {
    page_set_control_enabled(name.data(), Length(name), enabled ? 1 : 0);
}

void DescribeControl(std::string_view name, std::string_view description) {
    page_describe_control(name.data(), Length(name), description.data(), Length(description));
}

void Announce(std::string_view text) { page_announce(text.data(), Length(text)); }

void ShowErrorBox(std::string_view caption, std::string_view shown, std::string_view copied) {
    page_show_error_box(caption.data(), Length(caption), shown.data(), Length(shown), copied.data(), Length(copied));
}

void BuildWindow(std::string_view description) { page_build_window(description.data(), Length(description)); }

void ShowWindow() { page_show_window(); }

void ReportStartFailure(std::string_view message) { page_report_start_failure(message.data(), Length(message)); }

std::string LowerCase(std::string_view text) { return Taken(page_lower_case(text.data(), Length(text))); }

std::vector<std::size_t> GraphemeEnds(std::u32string_view text) {
    // The script turns the byte address into an index of 32-bit elements by shifting it right by
    // 2, e.g. 4096 to 1024, which is right only while a code point takes four bytes.
    static_assert(sizeof(char32_t) == sizeof(unsigned));
    const std::unique_ptr<unsigned, Free> ends(
        page_grapheme_ends(reinterpret_cast<const unsigned*>(text.data()), static_cast<int>(text.size())));
    // With no array returned, the whole text counts as one cluster. The braces make a vector of
    // one element, not of text.size() elements.
    if (!ends) return {text.size()};
    const unsigned* p = ends.get();
    // p[0] is the number of ends. For "e", a combining accent and "x" the block holds 2, 2, 3 and
    // the result is {2, 3}.
    return std::vector<std::size_t>(p + 1, p + 1 + p[0]);
}

}  // namespace page
