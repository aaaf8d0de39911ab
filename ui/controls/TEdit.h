#pragma once
#include <QClipboard>
#include <QLineEdit>

// An edit box: a single-line text field with a sunken three-dimensional border
// two pixels wide, drawn over the field's own background.
//
// Its text is at most kMaxTextLength characters long. An edit that would make it
// longer (a paste by keyboard, context menu or middle button, a drop, typing, an
// input method) is refused whole and the text stays as it was, so that a text is
// never cut into another number; a refused paste or drop rings the bell.
// Its context menu opens on the right mouse button, the Menu key and, for
// keyboards without that key, Shift+F10.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);

    // Width of the sunken border on each side.
    static constexpr int kBorder = 2;
    // The longest text: the line edit's own default limit. The line edit lays out
    // its whole text at every change and draws it at every blink of the caret, in
    // time linear in its length; at this length a key stays far below a tenth of
    // a second, where ten megabytes take seconds.
    static constexpr int kMaxTextLength = 32767;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Whether `length` more characters fit, in place of the selection when
    // `replacingSelection`.
    bool Fits(qsizetype length, bool replacingSelection) const;
    // Pastes the text of the clipboard in `mode` in place of the selection, or
    // refuses it whole when it does not fit. Checked before the line edit takes
    // the text in: it would record every character for its undo first.
    void PasteChecked(QClipboard::Mode mode);
};
