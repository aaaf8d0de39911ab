/*
 * Turns the window's state into texts for a screen reader: standing descriptions on the two
 * buttons and one-time announcements. The results are read from the controls afresh, so these
 * calls belong after the state has been written back.
 */
#include "spoken_results.h"

#include <QPushButton>

#include "Unit1.h"
#include "announcer.h"
#include "spoken_texts.h"

namespace {

// Passes the length on, as a string_view need not end in a zero byte.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Qt announces every description it is given, changed or not.
void Describe(QPushButton& button, const std::string& description) {
    const QString text = FromUtf8(description);
    if (button.accessibleDescription() != text) button.setAccessibleDescription(text);
}

void Announce(TForm1& form, FormAction action) {
    Announcer::Announce(form, FromUtf8(ActionAnnouncement(action, form.ReadFormState())));
}

}  // namespace

void DescribeResults(TForm1& form) {
    // One snapshot serves both buttons, so their descriptions agree.
    const ExerciseFormState state = form.ReadFormState();
    Describe(*form.Button1, Button1Description(state));
    Describe(*form.Button2, Button2Description(state));
}

void AnnounceVerdict(TForm1& form) { Announce(form, FormAction::Verdict); }

void AnnounceHint(TForm1& form) { Announce(form, FormAction::Hint); }

void AnnounceContextMenu(TForm1& form) { Announcer::Announce(form, FromUtf8(kContextMenuNotice)); }
