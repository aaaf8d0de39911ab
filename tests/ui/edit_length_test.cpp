// The edit boxes' length limit: an edit that would pass it is refused whole, by
// every way that text comes in, and the text stays as it was.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <functional>

#include "edit_limit.h"
#include "form_fixture.h"

namespace {

constexpr int kLimit = static_cast<int>(kMaxEditLength);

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

// A drop that would be refused is turned away as it enters and as it moves, so
// that the drag's source is told that nothing was taken; one that fits is taken.
TEST_F(EditLengthTest, ADropThatWouldBeRefusedIsTurnedAwayFromItsEntryOn) {
    for (const auto& [dropped, accepted] : {std::pair<qsizetype, bool>{kLimit - 2, true}, {kLimit - 1, false}}) {
        TEdit& edit = EditWithTwelve(false);
        QMimeData data;
        data.setText(QString(dropped, QLatin1Char('7')));
        const QPoint at = edit.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &enter);
        EXPECT_EQ(enter.isAccepted(), accepted) << dropped << " entering";
        QDragMoveEvent move(at + QPoint(1, 0), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &move);
        EXPECT_EQ(move.isAccepted(), accepted) << dropped << " moving";
    }
}

// An input method's preedit text is drawn in the box while it is composed; one
// that would not fit beside the text is not, and what the same event commits is
// still checked as typing is.
TEST_F(EditLengthTest, AnInputMethodsPreeditThatWouldPassTheLimitIsNotShown) {
    TEdit& edit = *Form().Edit1;
    edit.setFocus(Qt::TabFocusReason);
    const auto compose = [&](const QString& preedit, const QString& commit) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QApplication::sendEvent(&edit, &event);
        return edit.grab().toImage();
    };
    struct Case {
        qsizetype kept;       // characters in the box before
        qsizetype preedit;    // characters composed
        const char* commit;   // committed by the same event
        bool shown;           // whether the preedit is drawn
        qsizetype result;     // the text's length afterwards
    };
    const Case cases[] = {
        {2, 2, "", true, 2},
        {2, kLimit - 2, "", true, 2},
        {2, kLimit - 1, "", false, 2},
        {2, 10'000'000, "", false, 2},
        {2, 10'000'000, "5", false, 3},
        {kLimit - 1, 2, "", false, kLimit - 1},
    };
    for (const Case& c : cases) {
        edit.setText(QString(c.kept, QLatin1Char('1')));
        edit.end(false);
        const QImage before = edit.grab().toImage();
        const QImage composing = compose(QString(c.preedit, QLatin1Char('7')), QString::fromLatin1(c.commit));
        EXPECT_EQ(edit.text().size(), c.result) << c.kept << " kept, " << c.preedit << " composed";
        // What the event committed, drawn with no preedit, against what it drew.
        const QImage committed = compose({}, {});
        EXPECT_EQ(composing != committed, c.shown) << c.kept << " kept, " << c.preedit << " composed";
        if (QString::fromLatin1(c.commit).isEmpty()) {
            EXPECT_EQ(committed, before) << c.kept << " kept, " << c.preedit << " composed";
        }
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
