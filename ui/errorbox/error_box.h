#pragma once
#include <QString>
#include <optional>
#include <string_view>

#include "errors.h"

class QWidget;

// Shows the error box and returns when it is closed: modal for the whole
// application, owned by owner, with the stop icon, one OK button, caption as its
// caption and ErrorBoxText(message) shown as plain text, never as markup, its
// part `quoted` embedded and shortened as ErrorBoxDisplayText makes it. Ctrl+C
// in the box puts ErrorBoxClipboardText of the whole ErrorBoxText(message), with
// no marks added, on the clipboard. Afterwards the window that was active is
// active again.
void ShowErrorBox(QWidget* owner, const QString& caption, std::string_view message,
                  std::optional<QuotedSpan> quoted = std::nullopt);

// The caption and the text of an error box, one line each.
QString ErrorBoxClipboardText(const QString& caption, const QString& text);
