#pragma once
#include <QString>
#include <QWidget>

// A label: one line of text in its own font and colour, drawn transparently over
// whatever lies under it, left- and top-aligned, spaces kept. It sizes itself to
// its caption with its left edge fixed; an empty label takes the size of one
// space and shows nothing. It takes neither the focus nor mouse input.
class TLabel : public QWidget {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // Takes the size of the caption in the label's font.
    void FitToCaption();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
