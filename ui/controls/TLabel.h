#pragma once
#include <QString>
#include <QWidget>

#include "label_fitting.h"

class QFontMetrics;

// A label: one line of text in its own font and colour, drawn transparently over
// whatever lies under it, left- and top-aligned, spaces kept. It sizes itself to
// its caption with its left edge fixed; an empty label takes the size of one
// space and shows nothing. It takes neither the focus nor mouse input.
class TLabel : public QWidget {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent);

    const QString& Caption() const { return caption_; }
    // Sets the caption and announces the change to assistive technology.
    void SetCaption(const QString& caption);

    // Sets the caption the layout was made for, designWidth pixels wide, and fits
    // the label to it (label_fitting.h): when the caption comes out more than
    // kWidthTolerance pixels wider in this font, the label draws this and every
    // later caption condensed by designWidth / width, so that it ends where the
    // layout expects and runs into nothing beside it. The caption is measured once.
    void SetDesignCaption(const QString& caption, int designWidth);

    // Horizontal scale of the text: 1, or below 1 when condensed.
    double Condensing() const { return condensing_; }

    // Pixels by which a caption may come out wider than its layout width before
    // it is condensed.
    static constexpr int kWidthTolerance = kLabelWidthTolerance;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Sizes the label to a caption of naturalWidth pixels in metrics' font.
    void FitToCaption(const QFontMetrics& metrics, int naturalWidth);
    void FitToCaption();

    QString caption_;
    double condensing_ = 1.0;
};
