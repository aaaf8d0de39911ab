#pragma once
#include <QWidget>

// The window's background picture control: it lies at the top-left corner of the
// client area under every label and is disabled, so it takes no input. Until it
// holds a picture it paints nothing and the window's background shows through.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);
};
