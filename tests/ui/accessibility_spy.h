#pragma once
// Qt's accessibility switched on in this process, as a screen reader's bridge
// switches it on, with every event Qt sends recorded instead of passed on.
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
