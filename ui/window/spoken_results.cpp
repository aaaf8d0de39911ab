#include "spoken_results.h"

#include <QPushButton>
#include <QStringList>

#include "TEdit.h"
#include "TLabel.h"
#include "Unit1.h"
#include "accessible_names.h"
#include "announcer.h"

QString HintSummary(const TForm1& form) {
    const QString marker = form.Label29->Caption().trimmed();
    if (marker.isEmpty()) return {};
    QStringList values;
    for (const AccessibleEditRow& row : AccessibleEditTable()) {
        if (!row.hint) continue;
        values.append(QString::fromUtf8(row.quantity) + QStringLiteral(" = ") + (form.*row.edit)->text() +
                      QLatin1Char(' ') + QString::fromUtf8(row.unit));
    }
    return marker + QLatin1Char(' ') + values.join(QStringLiteral(", "));
}

namespace {

// Qt announces every description it is given, changed or not.
void Describe(QPushButton& button, const QString& description) {
    if (button.accessibleDescription() != description) button.setAccessibleDescription(description);
}

}  // namespace

void DescribeResults(TForm1& form) {
    Describe(*form.Button1, form.Label22->Caption().trimmed());
    Describe(*form.Button2, HintSummary(form));
}

void AnnounceVerdict(TForm1& form) { Announcer::Announce(form, form.Label22->Caption().trimmed()); }

void AnnounceHint(TForm1& form) { Announcer::Announce(form, HintSummary(form)); }
