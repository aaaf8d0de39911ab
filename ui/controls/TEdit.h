#pragma once
#include <QClipboard>
#include <QLineEdit>

// An edit box: a single-line text field with a sunken three-dimensional border
// two pixels wide, drawn over the field's own background.
//
// Its text is at most kMaxEditLength (edit_limit.h) UTF-16 units long. An edit
// that would make it longer (a paste by keyboard, context menu or middle button, a drop, typing, an
// input method) is refused whole and the text stays as it was, so that a text is
// never cut into another number; a refused paste or drop rings the bell, and a
// drop that would be refused is turned away from its entry on, so that its
// source learns that nothing was dropped. An input method's preedit text that
// does not fit beside the text is not shown.
// Its context menu opens on the right mouse button, the Menu key and, for
// keyboards without that key, Shift+F10.
// Its background is the system's window colour, or white where that colour
// leaves too little contrast with the box's text colour (readable_colours.h),
// followed whenever the palette or the style changes.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);

    // Width of the sunken border on each side.
    static constexpr int kBorder = 2;

signals:
    // The context menu has just opened.
    void ContextMenuShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether `length` more characters fit, in place of the selection when
    // `replacingSelection`.
    bool Fits(qsizetype length, bool replacingSelection) const;
    // Pastes the text of the clipboard in `mode` in place of the selection, or
    // refuses it whole when it does not fit. Checked before the line edit takes
    // the text in: it would record every character for its undo first.
    void PasteChecked(QClipboard::Mode mode);
    // Whether a drop of `event`'s data would be refused: a text from elsewhere
    // that does not fit beside the text.
    bool RefusesDrop(const QDropEvent& event) const;
    // Sets the background of every colour group from the system's palette and
    // the box's text colour.
    void KeepTextReadable();
};
