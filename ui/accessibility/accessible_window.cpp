/*
 * Numbers a window's shown parts and its notification as one run of accessible children. Counting,
 * fetching and finding each rebuild the list from the live widgets, so an index holds only until a
 * part is shown or hidden. The picture's interface just supplies a default name.
 */
#include "accessible_window.h"

#include "TImage.h"
#include "announcer.h"
#include "spoken_texts.h"

FormAccessible::FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

// Child windows (the error box, a context menu) are windows of their own.
QList<QWidget*> FormAccessible::ShownParts() const {
    QList<QWidget*> parts;
    for (QObject* child : widget()->children()) {
        auto* part = qobject_cast<QWidget*>(child);
        // isHidden() rather than !isVisible(): a part left shown inside a hidden window still
        // counts.
        if (part != nullptr && !part->isWindow() && !part->isHidden()) parts.append(part);
    }
    return parts;
}

// The window's notification, once it has announced something, comes last.
Announcer* FormAccessible::Notification() const { return Announcer::Of(*widget()); }

int FormAccessible::childCount() const {
    return static_cast<int>(ShownParts().size()) + (Notification() != nullptr ? 1 : 0);
}

// With two parts and a notification, 0 and 1 give the parts, 2 the notification, 3 or -1 null.
QAccessibleInterface* FormAccessible::child(int index) const {
    const QList<QWidget*> parts = ShownParts();
    if (index >= 0 && index < parts.size()) return QAccessible::queryAccessibleInterface(parts.at(index));
    Announcer* notification = Notification();
    return index == parts.size() && notification != nullptr ? notification->Interface() : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) return -1;
    const QList<QWidget*> parts = ShownParts();
    // Compared before the widget test below, which would answer -1 for the notification, as it is
    // no widget.
    if (Announcer* notification = Notification(); notification != nullptr && child == notification->Interface())
        return static_cast<int>(parts.size());
    if (!child->object() || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(parts.indexOf(static_cast<QWidget*>(child->object())));
}

PictureAccessible::PictureAccessible(TImage* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

QString PictureAccessible::text(QAccessible::Text t) const {
    // A name set on the widget itself wins.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return QString::fromUtf8(kPictureAccessibleName.data(), static_cast<qsizetype>(kPictureAccessibleName.size()));
    return QAccessibleWidget::text(t);
}
