#pragma once
// A label as a screen reader sees it: static text named by its caption without
// the spaces at its ends, labelling the edit boxes it describes
// (accessible_names.h). A label with an empty caption shows nothing, so it is
// reported as not visible until it gets a caption.
#include <QAccessibleWidget>

class TLabel;

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;

private:
    const TLabel& Label() const;
};
