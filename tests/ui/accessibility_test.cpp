// The window as a screen reader sees it through Qt's accessibility interfaces:
// the role and name of every control, the edit boxes' texts, what is announced
// after each action and as a context menu opens, the error box, and Qt's own
// texts in Russian.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <map>

#include "accessibility_spy.h"
#include "control_fields.h"
#include "form_fixture.h"
#include "TImage.h"
#include "announcer.h"
#include "expected_behaviour.h"

namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// What the edit boxes are called.
const std::map<QString, QString> kEditBoxes = {
    {"Edit1", "Радиус орбиты спутника r, М"},
    {"Edit3", "Радиус планеты R, М"},
    {"Edit5", "Скорость спутника V, М/с"},
    {"Edit6", "Подсказка: М, Гр"},
    {"Edit8", "Подсказка: v, М³"},
    {"Edit9", "Подсказка: р, Гр/м³"},
    {"Edit2", "Масса планеты, Гр"},
    {"Edit7", "Объём планеты, М³"},
    {"Edit4", "Средняя плотность планеты, Гр/м³"},
};

class AccessibilityTest : public FormTest {
protected:
    void EnterGivenValues() {
        ASSERT_NO_FATAL_FAILURE(Type(Form().Edit1, QStringLiteral("1")));
        ASSERT_NO_FATAL_FAILURE(Type(Form().Edit3, QStringLiteral("1")));
        ASSERT_NO_FATAL_FAILURE(Type(Form().Edit5, QStringLiteral("1")));
    }
    // Presses a button by the keyboard, as a screen reader's user does.
    static void PressWithSpace(QPushButton* button) {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }
};

TEST_F(AccessibilityTest, EveryControlHasItsRoleAndAName) {
    for (const ControlDescription& row : ControlDescriptions()) {
        SCOPED_TRACE(row.name);
        QWidget* control = ControlOf(Form(), row);
        QAccessibleInterface* iface = Accessible(control);
        ASSERT_NE(iface, nullptr);
        const QString caption = QString::fromUtf8(row.caption);
        const QString name = iface->text(QAccessible::Name);
        if (qobject_cast<TLabel*>(control)) {
            EXPECT_EQ(iface->role(), QAccessible::StaticText);
            EXPECT_EQ(name, caption.trimmed());
            // An empty label shows nothing and is not reported as shown.
            EXPECT_EQ(iface->state().invisible, caption.isEmpty());
        } else if (qobject_cast<TEdit*>(control)) {
            EXPECT_EQ(iface->role(), QAccessible::EditableText);
            EXPECT_EQ(name, kEditBoxes.at(control->objectName()));
            EXPECT_EQ(iface->text(QAccessible::Value), "0");
            EXPECT_TRUE(iface->state().editable);
            EXPECT_TRUE(iface->state().focusable);
        } else if (qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(iface->role(), QAccessible::Button);
            EXPECT_EQ(name, caption);
        } else {
            EXPECT_EQ(iface->role(), QAccessible::Graphic);
            EXPECT_EQ(name, "Формула: V = √(G·M/R)");
        }
    }
    // Only the spaces at the ends go.
    EXPECT_EQ(Accessible(Form().Label3)->text(QAccessible::Name), "Радиус орбиты спутника  r:");
    EXPECT_EQ(Accessible(Form().Label31)->text(QAccessible::Name), "=");
}

// A reader names an object from its first labelled-by relation, and Qt sends
// one relation per label: any label relation would put one caption in place of
// the edit box's whole name.
TEST_F(AccessibilityTest, NoLabelRelationTakesThePlaceOfAnEditBoxsName) {
    for (const auto& [edit, name] : kEditBoxes) {
        SCOPED_TRACE(edit.toStdString());
        auto* box = Form().Client()->findChild<TEdit*>(edit);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(Accessible(box)->relations(QAccessible::Label).isEmpty());
        EXPECT_TRUE(Accessible(box)->relations(QAccessible::Labelled).isEmpty());
    }
    for (TLabel* label : Form().Client()->findChildren<TLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(Accessible(label)->relations(QAccessible::AllRelations).isEmpty());
    }
}

TEST_F(AccessibilityTest, TheWindowIsAFrameNamedByItsCaptionWithItsShownPartsAndNotificationAsChildren) {
    QAccessibleInterface* window = Accessible(&Form());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name),
              "Применение законов динамики. Первая космическая скорость. Упражнение 16, задача № 3.");
    // At its own size no scroll bar is shown: the client area's viewport is all.
    ASSERT_EQ(window->childCount(), 1);
    EXPECT_EQ(window->child(0)->object(), Form().viewport());
    EXPECT_EQ(window->indexOfChild(window->child(0)), 0);
    EXPECT_EQ(window->child(0)->parent(), window);
    // A smaller window shows its scroll bars, and they join.
    Form().resize(400, 300);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form().horizontalScrollBar()->isVisible(); }));
    ASSERT_EQ(window->childCount(), 3);
    // Once something was announced, the notification comes last.
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit1, QStringLiteral("1")));
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit3, QStringLiteral("1")));
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit5, QStringLiteral("1")));
    Click(Form().Button1);
    ASSERT_EQ(window->childCount(), 4);
    QAccessibleInterface* notification = window->child(3);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name), "Задача решена неверно!");
    EXPECT_FALSE(notification->state().invisible);
    EXPECT_EQ(notification->parent(), window);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(window->indexOfChild(window->child(i)), i);
    EXPECT_EQ(window->child(4), nullptr);
}

// What is announced, read from the events Qt sends while its accessibility is on.
// These run on the X display with the accessibility bus, where Qt's own bridge
// turns it on.
class AccessibilityEvents : public AccessibilityTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(AccessibilityTest::SetUp());
        ASSERT_TRUE(AccessibilitySpy::WaitUntilAccessibilityIsOn())
            << "Qt's accessibility is off: these tests run under tests/support/x_session.sh --a11y-bus "
               "with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on the xcb platform";
    }
};

TEST_F(AccessibilityEvents, TheVerdictIsAnnouncedOnTheFocusedButton) {
    EXPECT_EQ(Accessible(Form().Button1)->text(QAccessible::Description), "Задача не решена.");
    EnterGivenValues();
    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit4, QStringLiteral("3581012041")));
    AccessibilitySpy spy;
    PressWithSpace(Form().Button1);
    const auto description = spy.Of(QAccessible::DescriptionChanged, "Button1");
    ASSERT_EQ(description.size(), 1u);
    EXPECT_EQ(description[0].description, "Задача решена верно!");
    const auto verdict = spy.Of(QAccessible::NameChanged, "Label22");
    ASSERT_EQ(verdict.size(), 1u);
    EXPECT_EQ(verdict[0].name, "Задача решена верно!");
    EXPECT_TRUE(spy.Of(QAccessible::DescriptionChanged, "Button2").empty());
    // The window's notification shows with the verdict, which readers speak.
    const auto shown = spy.OfRole(QAccessible::ObjectShow, QAccessible::Notification);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, "Задача решена верно!");
    spy.Take();

    // The same verdict again: the texts do not change, but the press is heard.
    PressWithSpace(Form().Button1);
    EXPECT_TRUE(spy.Of(QAccessible::DescriptionChanged, "Button1").empty());
    EXPECT_TRUE(spy.Of(QAccessible::NameChanged, "Label22").empty());
    EXPECT_EQ(spy.OfRole(QAccessible::ObjectHide, QAccessible::Notification).size(), 1u);
    ASSERT_EQ(spy.OfRole(QAccessible::ObjectShow, QAccessible::Notification).size(), 1u);
    EXPECT_EQ(spy.OfRole(QAccessible::ObjectShow, QAccessible::Notification)[0].name, "Задача решена верно!");

    ASSERT_NO_FATAL_FAILURE(Type(Form().Edit4, QStringLiteral("1")));
    spy.Take();
    PressWithSpace(Form().Button1);
    const auto wrong = spy.Of(QAccessible::DescriptionChanged, "Button1");
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_EQ(wrong[0].description, "Задача решена неверно!");
    EXPECT_EQ(Accessible(Form().Label22)->text(QAccessible::Name), "Задача решена неверно!");
    ASSERT_EQ(spy.OfRole(QAccessible::ObjectShow, QAccessible::Notification).size(), 1u);
    EXPECT_EQ(spy.OfRole(QAccessible::ObjectShow, QAccessible::Notification)[0].name, "Задача решена неверно!");
}

TEST_F(AccessibilityEvents, TheHintIsAnnouncedOnceAsASentenceInWordsAndItsTextsAreReachable) {
    EnterGivenValues();
    EXPECT_EQ(Accessible(Form().Button2)->text(QAccessible::Description), "");
    AccessibilitySpy spy;
    PressWithSpace(Form().Button2);
    // The button keeps only the marker, so that the hint is not told again each
    // time it takes the focus.
    const auto described = spy.Of(QAccessible::DescriptionChanged, "Button2");
    ASSERT_EQ(described.size(), 1u);
    EXPECT_EQ(described[0].description, "Подсказка!");
    // The separator said as a word, the units as words; the boxes keep their texts.
    const auto inWords = [](TEdit* edit) { return edit->text().replace(",", " запятая "); };
    const QString sentence = QString("Масса %1 грамм, объём %2 кубических метров, плотность %3 грамм на кубический метр.")
                                 .arg(inWords(Form().Edit6), inWords(Form().Edit8), inWords(Form().Edit9));
    const auto notified = spy.OfRole(QAccessible::ObjectShow, QAccessible::Notification);
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].name, sentence);
    EXPECT_TRUE(sentence.contains(" запятая ")) << sentence.toStdString();
    // The marker appears: named, and shown.
    const auto marker = spy.Of(QAccessible::NameChanged, "Label29");
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker[0].name, "Подсказка!");
    EXPECT_EQ(spy.Of(QAccessible::ObjectShow, "Label29").size(), 1u);
    EXPECT_FALSE(Accessible(Form().Label29)->state().invisible);
    // Each hint box tells its new text.
    for (const auto& [edit, value] : std::map<QString, QString>{
             {"Edit6", "14992503748,1259"}, {"Edit8", "4,18666666666667"}, {"Edit9", "3581012041,74983"}}) {
        SCOPED_TRACE(edit.toStdString());
        const auto updated = spy.Of(QAccessible::TextUpdated, edit);
        ASSERT_FALSE(updated.empty());
        EXPECT_EQ(updated.back().value, value);
        auto* box = Form().Client()->findChild<TEdit*>(edit);
        EXPECT_EQ(Accessible(box)->textInterface()->text(0, static_cast<int>(value.size())), value);
    }
    // Judging is disabled, and a reader is told so.
    EXPECT_FALSE(spy.Of(QAccessible::StateChanged, "Button1").empty());
    EXPECT_TRUE(Accessible(Form().Button1)->state().disabled);
    EXPECT_TRUE(spy.Of(QAccessible::DescriptionChanged, "Button1").empty());

    // Leaving Button2 and coming back tells nothing anew.
    spy.Take();
    Form().Edit4->setFocus(Qt::TabFocusReason);
    Form().Button2->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(spy.OfRole(QAccessible::ObjectShow, QAccessible::Notification).empty());
    EXPECT_EQ(Accessible(Form().Button2)->text(QAccessible::Description), "Подсказка!");
}

// The hint in a number's scientific form: the exponent said in words.
TEST_F(AccessibilityTest, TheHintSaysAnExponentInWords) {
    TypeGivenValues("6400000", "6400000", "7900");
    PressWithSpace(Form().Button2);
    ASSERT_EQ(Text(Form().Edit6), "5,98836581709145E24");
    Announcer* notification = Announcer::Of(Form());
    ASSERT_NE(notification, nullptr);
    EXPECT_TRUE(notification->Message().startsWith(
        "Масса 5 запятая 98836581709145 умножить на десять в степени 24 грамм, объём "))
        << notification->Message().toStdString();
}

// What every front end must say (expected_behaviour.h): after each press its
// announcement, and the buttons' descriptions; each case on a fresh window.
TEST_F(AccessibilityTest, EachPressIsHeardInTheWordsOfEveryFrontEnd) {
    const auto description = [](QPushButton* button) {
        return Accessible(button)->text(QAccessible::Description).toStdString();
    };
    for (const AnnouncementCase& c : kAnnouncementCases) {
        SCOPED_TRACE(c.name);
        if (&c != &kAnnouncementCases[0]) {
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        EXPECT_EQ(description(Form().Button1), kFreshButton1Description);
        EXPECT_EQ(description(Form().Button2), kFreshButton2Description);
        const std::pair<TEdit*, const char*> typed[] = {
            {Form().Edit1, c.typed.Edit1}, {Form().Edit3, c.typed.Edit3},
            {Form().Edit5, c.typed.Edit5}, {Form().Edit4, c.typed.Edit4}};
        for (const auto& [edit, text] : typed)
            if (*text != '\0') {
                ASSERT_NO_FATAL_FAILURE(Type(edit, QString::fromUtf8(text)));
            }
        for (const HeardAfterPress& press : c.presses) {
            if (press.button == nullptr) break;
            SCOPED_TRACE(press.button);
            PressWithSpace(std::string_view(press.button) == "Button1" ? Form().Button1 : Form().Button2);
            Announcer* announcer = Announcer::Of(Form());
            ASSERT_NE(announcer, nullptr);
            EXPECT_EQ(announcer->Message().toStdString(), press.announced);
            EXPECT_EQ(description(Form().Button1), press.button1Description);
            EXPECT_EQ(description(Form().Button2), press.button2Description);
        }
    }
}

TEST_F(AccessibilityEvents, AFailedActionAnnouncesNothing) {
    AccessibilitySpy spy;
    const ShownBox box = CaptureErrorBox([&] { PressWithSpace(Form().Button1); }, [&](QMessageBox& shown) {
        QAccessibleInterface* alert = Accessible(&shown);
        EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
        EXPECT_EQ(alert->text(QAccessible::Value), "Invalid floating point operation.");
    });
    ASSERT_TRUE(box.shown);
    for (const char* control : {"Button1", "Button2"})
        EXPECT_TRUE(spy.Of(QAccessible::DescriptionChanged, control).empty()) << control;
    for (const char* label : {"Label22", "Label29"}) EXPECT_TRUE(spy.Of(QAccessible::NameChanged, label).empty()) << label;
    EXPECT_TRUE(spy.OfRole(QAccessible::ObjectShow, QAccessible::Notification).empty());
    EXPECT_EQ(Accessible(Form().Button1)->text(QAccessible::Description), "Задача не решена.");
}

TEST_F(AccessibilityTest, AnEditBoxsTextCanBeReadReviewedAndChangedThroughItsInterface) {
    TEdit* edit = Form().Edit1;
    QAccessibleTextInterface* text = Accessible(edit)->textInterface();
    ASSERT_NE(text, nullptr);
    // At start its "0" is selected.
    int start = -1, end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 1));

    ASSERT_NO_FATAL_FAILURE(Type(edit, QStringLiteral("12345")));
    EXPECT_EQ(text->characterCount(), 5);
    EXPECT_EQ(text->text(1, 3), "23");
    EXPECT_EQ(text->textAtOffset(2, QAccessible::CharBoundary, &start, &end), "3");
    text->setCursorPosition(2);
    EXPECT_EQ(edit->cursorPosition(), 2);
    text->setSelection(0, 1, 4);
    EXPECT_EQ(edit->selectedText(), "234");
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);

    // Characters lie left to right inside the box, where a point finds them again.
    const QRect box(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    int previousRight = box.left();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const QRect character = text->characterRect(i);
        ASSERT_FALSE(character.isEmpty());
        EXPECT_TRUE(box.contains(character.center()));
        EXPECT_GE(character.left(), previousRight - 1);
        previousRight = character.right();
        EXPECT_EQ(text->offsetAtPoint(character.center() - QPoint(character.width() / 4, 0)), i);
    }
    EXPECT_TRUE(text->characterRect(5).isEmpty());

    QAccessibleEditableTextInterface* editable = Accessible(edit)->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(5, QStringLiteral("6"));
    editable->deleteText(0, 1);
    editable->replaceText(0, 2, QStringLiteral("9"));
    EXPECT_EQ(edit->text(), "9456");
    Accessible(edit)->setText(QAccessible::Value, QStringLiteral("7"));
    EXPECT_EQ(edit->text(), "7");
}

// A reader reads a text run by run: a run that stopped short of the end would
// cut the last characters off what it says.
TEST_F(AccessibilityTest, AnEditBoxsWholeTextIsOneRunOfAttributes) {
    TEdit* edit = Form().Edit1;
    QAccessibleTextInterface* text = Accessible(edit)->textInterface();
    for (const QString& value : {QStringLiteral("0"), QStringLiteral("6400000"), QStringLiteral("5,98836581709145E24")}) {
        SCOPED_TRACE(value.toStdString());
        Type(edit, value);
        for (int offset = 0; offset <= value.size(); ++offset) {
            int start = -1, end = -1;
            EXPECT_EQ(text->attributes(offset, &start, &end), "");
            EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, static_cast<int>(value.size()))) << offset;
        }
    }
    edit->clear();
    int start = -1, end = -1;
    text->attributes(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 0));
}

TEST_F(AccessibilityTest, TheEditBoxesContextMenuIsRussian) {
    std::unique_ptr<QMenu> menu(Form().Edit1->createStandardContextMenu());
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) items << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    EXPECT_EQ(items, QStringList({"Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить",
                                  "Удалить", "Выделить всё"}));
}

TEST_F(AccessibilityEvents, ShiftF10OpensAnEditBoxsContextMenuAndItsOpeningIsAnnounced) {
    AccessibilitySpy spy;
    QTest::keyClick(Form().Edit1, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    const auto notified = spy.OfRole(QAccessible::ObjectShow, QAccessible::Notification);
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified[0].name, "Контекстное меню");
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // At the caret, as for the Menu key.
    const QPoint caret = Form().Edit1->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    EXPECT_EQ(menu->pos(), Form().Edit1->mapToGlobal(caret));
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(FocusName(), "Edit1");
    // F10 alone is no key of an edit box.
    QTest::keyClick(Form().Edit1, Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

}  // namespace
