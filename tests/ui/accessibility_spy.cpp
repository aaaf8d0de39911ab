/*
 * Collects Qt's accessibility events for a test through a process-wide update handler. The handler
 * is a plain function, so it reaches the living spy's list through the static events_ pointer,
 * which the constructor sets and the destructor clears. Of and OfRole copy from that list without
 * emptying it, while Take hands it over and starts afresh.
 */
#include "accessibility_spy.h"

#include <QTest>
#include <algorithm>
#include <iterator>
#include <utility>

std::vector<AccessibleEventRecord>* AccessibilitySpy::events_ = nullptr;

// One spy at a time: a second would take over events_, and its end would stop the recording for
// both.
AccessibilitySpy::AccessibilitySpy() {
    events_ = &recorded_;
    QAccessible::installUpdateHandler(&AccessibilitySpy::Record);
}

AccessibilitySpy::~AccessibilitySpy() {
    QAccessible::installUpdateHandler(nullptr);
    events_ = nullptr;
}

// Asking whether it is on makes the platform set up its bridge, which turns it on
// once it has reached the accessibility bus.
bool AccessibilitySpy::WaitUntilAccessibilityIsOn(int timeoutMs) {
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, timeoutMs);
}

void AccessibilitySpy::Record(QAccessibleEvent* event) {
    if (events_ == nullptr) return;
    // The texts are copied now, because the object may have changed or gone by the time the test
    // looks. Without an interface the role stays NoRole and the texts empty.
    AccessibleEventRecord record{event->type(), {}, QAccessible::NoRole, {}, {}, {}};
    if (QObject* object = event->object()) record.object = object->objectName();
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        record.role = iface->role();
        record.name = iface->text(QAccessible::Name);
        record.description = iface->text(QAccessible::Description);
        record.value = iface->text(QAccessible::Value);
    }
    events_->push_back(record);
}

std::vector<AccessibleEventRecord> AccessibilitySpy::Take() { return std::exchange(recorded_, {}); }

std::vector<AccessibleEventRecord> AccessibilitySpy::Of(QAccessible::Event type, const QString& object) const {
    std::vector<AccessibleEventRecord> matching;
    std::copy_if(recorded_.begin(), recorded_.end(), std::back_inserter(matching),
                 [&](const AccessibleEventRecord& e) { return e.type == type && e.object == object; });
    return matching;
}

std::vector<AccessibleEventRecord> AccessibilitySpy::OfRole(QAccessible::Event type, QAccessible::Role role) const {
    std::vector<AccessibleEventRecord> matching;
    std::copy_if(recorded_.begin(), recorded_.end(), std::back_inserter(matching),
                 [&](const AccessibleEventRecord& e) { return e.type == type && e.role == role; });
    return matching;
}
