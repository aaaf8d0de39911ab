/*
 * Builds the two buttons' accessible descriptions from the texts the window shows at the time of
 * the call, so they need setting again after those texts change.
 */
#include "spoken_results.h"

#include <QPushButton>
#include <QStringList>

#include "TEdit.h"
#include "TLabel.h"
#include "Unit1.h"
#include "accessible_names.h"

QString HintSummary(const TForm1& form) {
    // A blank marker gives an empty description, whatever the edit boxes hold.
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

void DescribeResults(TForm1& form) {
    form.Button1->setAccessibleDescription(form.Label22->Caption().trimmed());
    form.Button2->setAccessibleDescription(HintSummary(form));
}
