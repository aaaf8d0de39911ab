#pragma once
// What the page's JavaScript does for the C++ side: it holds the controls in the
// document and draws them; the C++ side reads and writes them through these
// calls, by the control's name. All texts UTF-8.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace page {

std::string EditText(std::string_view name);
void SetEditText(std::string_view name, std::string_view text);
std::string LabelCaption(std::string_view name);
void SetLabelCaption(std::string_view name, std::string_view text);
bool ControlEnabled(std::string_view name);
void SetControlEnabled(std::string_view name, bool enabled);
// The description a screen reader speaks with the control.
void DescribeControl(std::string_view name, std::string_view description);
// Says text through the page's live region, each time, changed or not.
void Announce(std::string_view text);
// Shows the error box, modal, over the window.
void ShowErrorBox(std::string_view caption, std::string_view shown, std::string_view copied);

// The start's steps that the document does: the controls made from the window's
// description (JSON, page_description.h), hidden; the window shown, its picture
// painted and the first control focused; a start that made no window reported.
void BuildWindow(std::string_view description);
void ShowWindow();
void ReportStartFailure(std::string_view message);

// The browser's lower case of a text.
std::string LowerCase(std::string_view text);
// The browser's grapheme clusters of a text of code points: the index after each.
std::vector<std::size_t> GraphemeEnds(std::u32string_view text);

}  // namespace page
