#pragma once
// What the window tells a screen reader of its own accord. Qt 6.4 has no
// announcement event and no live region, and a reader ignores changes of text
// away from the focus; but a reader speaks a notification object when it is
// shown. So an announcement is the window's notification: an object that exists
// only for assistive technology (no widget, nothing drawn), named by the message
// and shown; a new announcement hides it, renames it and shows it again.
#include <QAccessible>
#include <QObject>
#include <QString>

class QWidget;

class Announcer : public QObject {
    Q_OBJECT

public:
    // The announcer of form, made with its first announcement; null before.
    static Announcer* Of(const QWidget& form);

    // Announces message through form's announcer.
    static void Announce(QWidget& form, const QString& message);

    ~Announcer() override;

    const QString& Message() const { return message_; }
    bool Shown() const { return shown_; }
    QWidget& Form() const;

    // The notification object as Qt's accessibility knows it.
    QAccessibleInterface* Interface();

private:
    explicit Announcer(QWidget& form);
    void Send(QAccessible::Event type);

    QString message_;
    bool shown_ = false;
    QAccessible::Id id_ = 0;
};
