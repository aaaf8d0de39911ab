#pragma once
// The exercise window and its picture as a screen reader sees them: the window
// is a frame named by its caption whose children are the parts of it that are
// shown (the client area, and the scroll bars while they are shown) and its
// notification (announcer.h); the picture is a graphic named by the formula
// drawn into it.
#include <QAccessibleWidget>

class Announcer;
class TImage;

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* form);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> ShownParts() const;
    Announcer* Notification() const;
};

class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(TImage* picture);

    QString text(QAccessible::Text t) const override;
};
