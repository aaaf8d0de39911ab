#pragma once
// Every accessibility event that Qt sends in this process, recorded instead of
// passed on. Qt sends them only while its accessibility is on, which a screen
// reader's bridge turns on: on the X display with the accessibility bus, and
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON set, Qt's own bridge does so as it starts.
#include <QAccessible>
#include <QString>
#include <vector>

// One event, with what the object said of itself when it was sent.
struct AccessibleEventRecord {
    QAccessible::Event type;
    QString object;  // the object's name, "" for an object of accessibility alone
    QAccessible::Role role;
    QString name;
    QString description;
    QString value;
    bool operator==(const AccessibleEventRecord&) const = default;
};

class AccessibilitySpy {
public:
    AccessibilitySpy();
    ~AccessibilitySpy();
    AccessibilitySpy(const AccessibilitySpy&) = delete;
    AccessibilitySpy& operator=(const AccessibilitySpy&) = delete;

    // Waits, up to timeoutMs milliseconds, until Qt's accessibility is on; true
    // once it is.
    static bool WaitUntilAccessibilityIsOn(int timeoutMs = 10000);

    // The events recorded since the last call, in order.
    std::vector<AccessibleEventRecord> Take();
    // The events recorded since the last Take of one type about one object.
    std::vector<AccessibleEventRecord> Of(QAccessible::Event type, const QString& object) const;
    // Those of one type about objects of one role.
    std::vector<AccessibleEventRecord> OfRole(QAccessible::Event type, QAccessible::Role role) const;

private:
    static void Record(QAccessibleEvent* event);
    static std::vector<AccessibleEventRecord>* events_;
    std::vector<AccessibleEventRecord> recorded_;
};
