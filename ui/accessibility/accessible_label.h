#pragma once
// A label as a screen reader sees it: static text named by its caption without
// the spaces at its ends. The edit boxes carry their whole names themselves
// (accessible_edit.h), so a label reports no relation to them. A label with an
// empty caption shows nothing, so it is reported as not visible until it gets a
// caption.
#include <QAccessibleWidget>

class TLabel;

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    const TLabel& Label() const;
};
