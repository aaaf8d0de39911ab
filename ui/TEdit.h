#pragma once
#include <QLineEdit>

// An edit box: a single-line text field with no length limit and a sunken
// three-dimensional border two pixels wide, drawn over the field's own background.
// Its context menu opens on the right mouse button, the Menu key and, for
// keyboards without that key, Shift+F10.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);

    // Width of the sunken border on each side.
    static constexpr int kBorder = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
