#pragma once
#include <QWidget>

#include "TJPEGImage.h"

// The window's background picture control: it lies at the top-left corner of the
// client area under every label and is disabled, so it takes no input. It paints
// its picture stretched over its whole area, opaque; until it holds a picture (or
// once the picture has failed to decode) it paints nothing and the window's
// background shows through.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);

    // The picture; its header is read when it is loaded, the rest at the first paint.
    TJPEGImage Picture;

protected:
    // A picture that fails to decode raises through the paint handler dispatch.
    void paintEvent(QPaintEvent* event) override;
};
