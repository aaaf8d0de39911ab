/*
 * Answers from the label's caption as it stands at each query, so a changed caption needs no
 * update here.
 */
#include "accessible_label.h"

#include "TLabel.h"

LabelAccessible::LabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

const TLabel& LabelAccessible::Label() const { return *static_cast<const TLabel*>(widget()); }

QString LabelAccessible::text(QAccessible::Text t) const {
    // A name set on the widget itself wins over the caption.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Label().Caption().trimmed();
    return QAccessibleWidget::text(t);
}

QAccessible::State LabelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (Label().Caption().isEmpty()) state.invisible = true;
    return state;
}
