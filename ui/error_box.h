#pragma once
#include <QString>
#include <string_view>

class QWidget;

// Shows the error box and returns when it is closed: modal for the whole
// application, owned by owner, with the stop icon, one OK button, caption as its
// caption and ErrorBoxText(message) shown as plain text, never as markup.
// Ctrl+C in the box puts ErrorBoxClipboardText on the clipboard. Afterwards the
// window that was active is active again.
void ShowErrorBox(QWidget* owner, const QString& caption, std::string_view message);

// The caption and the text of an error box, one line each.
QString ErrorBoxClipboardText(const QString& caption, const QString& text);
