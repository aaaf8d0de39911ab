#include "spoken_results.h"

#include <QPushButton>
#include <QStringList>

#include "TEdit.h"
#include "TLabel.h"
#include "Unit1.h"
#include "accessible_names.h"
#include "announcer.h"
#include "spoken_number.h"

namespace {

// The hint boxes in the order the sentence tells them, each with its quantity
// in words; the unit is the one the window shows beside the box.
struct SpokenHint {
    TEdit* TForm1::*edit;
    const char* quantity;
};

constexpr SpokenHint kHints[] = {
    {&TForm1::Edit6, "Масса"},
    {&TForm1::Edit8, "объём"},
    {&TForm1::Edit9, "плотность"},
};

// Qt announces every description it is given, changed or not.
void Describe(QPushButton& button, const QString& description) {
    if (button.accessibleDescription() != description) button.setAccessibleDescription(description);
}

}  // namespace

QString HintAnnouncement(const TForm1& form) {
    if (form.Label29->Caption().trimmed().isEmpty()) return {};
    QStringList parts;
    for (const SpokenHint& hint : kHints) {
        const TEdit& edit = *(form.*hint.edit);
        const AccessibleEditRow* row = AccessibleEditRowOf(edit);
        const QString unit = row != nullptr ? SpokenUnit(QString::fromUtf8(row->unit)) : QString();
        parts.append(QString::fromUtf8(hint.quantity) + QLatin1Char(' ') + SpokenNumber(edit.text()) +
                     QLatin1Char(' ') + unit);
    }
    return parts.join(QStringLiteral(", ")) + QLatin1Char('.');
}

void DescribeResults(TForm1& form) {
    Describe(*form.Button1, form.Label22->Caption().trimmed());
    Describe(*form.Button2, form.Label29->Caption().trimmed());
}

void AnnounceVerdict(TForm1& form) { Announcer::Announce(form, form.Label22->Caption().trimmed()); }

void AnnounceHint(TForm1& form) { Announcer::Announce(form, HintAnnouncement(form)); }

void AnnounceContextMenu(TForm1& form) { Announcer::Announce(form, QStringLiteral("Контекстное меню")); }
