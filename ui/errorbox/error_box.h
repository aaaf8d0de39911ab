#pragma once
#include "error_report.h"

class QWidget;

// Shows the error box and returns when it is closed: modal for the whole
// application, owned by owner, with the stop icon, one OK button, the texts'
// caption as its caption and their shown text as plain text, never as markup.
// Ctrl+C in the box puts their copied text on the clipboard. Afterwards the
// window that was active is active again.
void ShowErrorBox(QWidget* owner, const ErrorBoxTexts& texts);
