/*
 * Keeps one Announcer per form and speaks through an interface that has no QObject behind it.
 * Announce finds or makes the Announcer, stores the message, then sends the events. The interface
 * holds no text of its own: it reads the message and the shown flag from the Announcer when asked.
 * It is made at the first call of Interface and lives until the Announcer is destroyed.
 */
#include "announcer.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// The notification object: a child of the window's frame with no geometry of
// its own, not visible while nothing is announced.
class AnnouncementAccessible : public QAccessibleInterface {
public:
    explicit AnnouncementAccessible(Announcer* announcer) : announcer_(announcer) {}

    bool isValid() const override { return announcer_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? announcer_->Form().windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return isValid() ? QAccessible::queryAccessibleInterface(&announcer_->Form()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? announcer_->Message() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !isValid() || !announcer_->Shown();
        return state;
    }

private:
    // Turns null when the Announcer is gone, so each use is guarded by isValid.
    QPointer<Announcer> announcer_;
};

}  // namespace

Announcer::Announcer(QWidget& form) : QObject(&form) { setObjectName(QStringLiteral("Announcer")); }

Announcer::~Announcer() {
    // With no QObject to follow, Qt would not drop the interface by itself.
    if (id_ != 0) QAccessible::deleteAccessibleInterface(id_);
}

// Direct children only, so that the announcer of a nested window is not taken for this form's.
Announcer* Announcer::Of(const QWidget& form) { return form.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly); }

QWidget& Announcer::Form() const { return *static_cast<QWidget*>(parent()); }

QAccessibleInterface* Announcer::Interface() {
    // Registering hands the interface to Qt; an id_ of 0 means that this has not happened yet.
    if (id_ == 0) id_ = QAccessible::registerAccessibleInterface(new AnnouncementAccessible(this));
    return QAccessible::accessibleInterface(id_);
}

void Announcer::Announce(QWidget& form, const QString& message) {
    Announcer* announcer = Of(form);
    if (announcer == nullptr) announcer = new Announcer(form);
    if (announcer->shown_) {
        // Sent while the old message is still the name; without it the later show would concern an
        // object already shown.
        announcer->shown_ = false;
        announcer->Send(QAccessible::ObjectHide);
    }
    announcer->message_ = message;
    announcer->shown_ = true;
    announcer->Send(QAccessible::NameChanged);
    announcer->Send(QAccessible::ObjectShow);
}

void Announcer::Send(QAccessible::Event type) {
    // The message and flag are kept even when no event goes out.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(Interface(), type);
    QAccessible::updateAccessibility(&event);
}
