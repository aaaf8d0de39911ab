#pragma once
// A fresh, shown and active exercise window for each test, and the helpers that
// drive it with real mouse and key events.
#include <gtest/gtest.h>

#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <functional>
#include <string>

#include "TEdit.h"
#include "TLabel.h"
#include "Unit1.h"
#include "application.h"

inline TApplication& App() { return *static_cast<TApplication*>(QCoreApplication::instance()); }

// What the error box showed while it was up.
struct ShownBox {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;  // of the label that draws the text
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    Qt::WindowModality modality = Qt::NonModal;
};

// Runs action, which may bring up the error box; while the box is up, captures
// it, runs whileShown, then closes it by clicking its OK button.
ShownBox CaptureErrorBox(const std::function<void()>& action,
                         const std::function<void(QMessageBox&)>& whileShown = {});

// What widget shows, grabbed at the screen's device-pixel ratio, as RGB32 with one
// pixel per logical pixel: the top-left device pixel of each.
QImage LogicalPixelsOf(QWidget& widget);

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TForm1& Form() { return *App().Form1(); }
    // The control's text in UTF-8: an edit box's text or a label's caption.
    static std::string Text(const TEdit* edit) { return edit->text().toStdString(); }
    static std::string Text(const TLabel* label) { return label->Caption().toStdString(); }

    // Replaces an edit box's text by typing into it after selecting all; fails
    // fatally when the box does not then hold text. Call both typing helpers inside
    // ASSERT_NO_FATAL_FAILURE, so that a test stops where its typing failed.
    static void Type(TEdit* edit, const QString& text);
    // Types the given quantities, UTF-8: r into Edit1, R into Edit3, V into Edit5.
    void TypeGivenValues(const char* r, const char* R, const char* V);
    // Clicks a control in its middle with the left mouse button.
    static void Click(QWidget* control);
    // Name of the control that has the keyboard focus, or "" for none.
    static QString FocusName();
};
