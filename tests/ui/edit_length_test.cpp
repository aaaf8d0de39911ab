// The edit boxes' length limit: an edit that would pass it is refused whole, by
// every way that text comes in, and the text stays as it was.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <functional>

#include "form_fixture.h"

namespace {

constexpr int kLimit = TEdit::kMaxTextLength;

class EditLengthTest : public FormTest {
protected:
    // Edit1 holding "12", its whole text selected or the caret between the digits.
    TEdit& EditWithTwelve(bool selected) {
        TEdit& edit = *Form().Edit1;
        edit.setFocus(Qt::TabFocusReason);
        edit.setText(QStringLiteral("12"));
        if (selected) edit.selectAll();
        else edit.setCursorPosition(1);
        return edit;
    }
};

// A paste by the keys or by the context menu's Paste command.
void PasteByKeys(TEdit& edit) { QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier); }

void PasteByMenu(TEdit& edit) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, edit.rect().center(), edit.mapToGlobal(edit.rect().center()));
    QApplication::sendEvent(&edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu";
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
    ASSERT_NE(paste, nullptr) << "no Paste command";
    paste->trigger();
    menu->close();
}

TEST_F(EditLengthTest, APasteThatWouldPassTheLimitIsRefusedWhole) {
    struct Case {
        bool selected;     // "12" selected, else the caret between the digits
        qsizetype pasted;  // characters on the clipboard
        qsizetype result;  // the text's length afterwards; 2 when refused
    };
    const Case cases[] = {
        {false, kLimit - 2, kLimit},
        {false, kLimit - 1, 2},
        {true, kLimit, kLimit},
        {true, kLimit + 1, 2},
        {true, 10'000'000, 2},
    };
    const std::pair<const char*, std::function<void(TEdit&)>> routes[] = {{"keys", PasteByKeys}, {"menu", PasteByMenu}};
    for (const auto& [route, paste] : routes) {
        for (const Case& c : cases) {
            QGuiApplication::clipboard()->setText(QString(c.pasted, QLatin1Char('7')));
            TEdit& edit = EditWithTwelve(c.selected);
            paste(edit);
            EXPECT_EQ(edit.text().size(), c.result) << route << ", " << c.pasted << " pasted";
            if (c.result == 2) {
                EXPECT_EQ(edit.text(), QStringLiteral("12")) << route << ", " << c.pasted << " pasted";
            }
        }
    }
}

TEST_F(EditLengthTest, ADropThatWouldPassTheLimitIsRefusedWhole) {
    for (const auto& [dropped, result] : {std::pair<qsizetype, qsizetype>{kLimit - 2, kLimit}, {kLimit - 1, 2}}) {
        TEdit& edit = EditWithTwelve(false);
        QMimeData data;
        data.setText(QString(dropped, QLatin1Char('7')));
        const QPoint at = edit.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &drop);
        EXPECT_EQ(edit.text().size(), result) << dropped << " dropped";
    }
}

TEST_F(EditLengthTest, TypingAtTheLimitOnlyReplaces) {
    TEdit& edit = *Form().Edit1;
    edit.setFocus(Qt::TabFocusReason);
    const QString full(kLimit, QLatin1Char('1'));
    edit.setText(full);
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(edit.text(), full);
    QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(edit.text(), full.left(kLimit - 1) + QLatin1Char('5'));
}

}  // namespace
