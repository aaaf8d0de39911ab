// The fresh window: its caption, frame, controls, texts, fonts, stacking and the
// look of labels and edit boxes.
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <set>

#include "TImage.h"
#include "control_fields.h"
#include "embedded_assets.h"
#include "form_fixture.h"
#include "form_scaling.h"

namespace {

using WindowLayoutTest = FormTest;

TEST_F(WindowLayoutTest, ShowsCaptionAtItsPositionWithItsOuterSize) {
    EXPECT_EQ(Form().windowTitle().toStdString(),
              "Применение законов динамики. Первая космическая скорость. Упражнение 16, задача № 3.");
    // The offscreen platform reports a frame, so the outer size is what it is set to.
    ASSERT_NE(Form().frameGeometry().size(), Form().size());
    EXPECT_EQ(Form().frameGeometry(), QRect(264, 270, 807, 628));
    EXPECT_FALSE(Form().isMaximized());
    EXPECT_FALSE(Form().isMinimized());
}

TEST_F(WindowLayoutTest, EveryFieldHoldsTheControlOfItsNameOnTheClientArea) {
    std::set<QString> names;
    for (const ControlDescription& row : ControlDescriptions()) {
        QWidget* control = ControlOf(Form(), row);
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_EQ(control->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(control->parentWidget(), Form().Client()) << row.name;
        names.insert(control->objectName());
    }
    EXPECT_EQ(names.size(), 52u);
    EXPECT_EQ(Form().Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 52);
}

TEST_F(WindowLayoutTest, FreshWindowShowsTheExerciseTexts) {
    struct Case {
        const TLabel* label;
        std::string caption;
    };
    const TForm1& f = Form();
    const Case cases[] = {
        {f.Label1, "Определение характеристик планеты по движению спутника"},
        {f.Label3, "Радиус орбиты спутника  r:  "},
        {f.Label8, "Пи:" + std::string(48, ' ') + "П = 3,14"},
        {f.Label9, ""},
        {f.Label20, "Массу планеты \"М\""},
        {f.Label22, "Задача не решена."},
        {f.Label29, ""},
        {f.Label14, "Для начала найдем массу планеты, исходя из формулы "},
        {f.Label15, "Гр. Затем найдем обьем планеты по формуле обьема шара:  v = 4/3*П*R"},
        {f.Label21, "Гравитационная постоянная G: 6,67*10"},
        {f.Label23, "-11"},
        {f.Label31, "= "},
        {f.Label32, "Теперь найдем среднюю плотность планеты, являющаяся частным от деления массы на "},
        {f.Label40, "3"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.label), c.caption) << c.label->objectName().toStdString();
    for (const TEdit* edit : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8, f.Edit9})
        EXPECT_EQ(Text(edit), "0") << edit->objectName().toStdString();
    EXPECT_EQ(f.Button1->text().toStdString(), "Вывести результат");
    EXPECT_EQ(f.Button2->text().toStdString(), "Вывести подсказку");
    EXPECT_TRUE(f.Button1->isEnabled());
}

TEST_F(WindowLayoutTest, EditBoxesAndButtonsStandAtTheirPlacesAtNinetySixPixelsPerInch) {
    struct Case {
        const QWidget* control;
        QRect geometry;
    };
    const TForm1& f = Form();
    const Case cases[] = {
        {f.Image1, {0, 0, 797, 600}},     {f.Edit1, {224, 94, 65, 24}},  {f.Button1, {360, 336, 145, 57}},
        {f.Edit3, {224, 126, 65, 24}},    {f.Edit6, {680, 120, 65, 24}}, {f.Button2, {640, 248, 145, 57}},
        {f.Edit4, {176, 552, 81, 24}},    {f.Edit5, {224, 160, 65, 24}}, {f.Edit2, {16, 480, 65, 24}},
        {f.Edit7, {664, 480, 81, 24}},    {f.Edit8, {680, 168, 65, 24}}, {f.Edit9, {680, 208, 65, 24}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->objectName().toStdString();
    EXPECT_EQ(f.Label22->pos(), QPoint(392, 112));
    EXPECT_EQ(f.Label23->pos(), QPoint(304, 224));
}

TEST_F(WindowLayoutTest, ControlsCarryTheirFontsAndColours) {
    struct Case {
        const QWidget* control;
        int pixelSize;
        bool bold;
        bool italic;
        QPalette::ColorRole role;
        QColor colour;
    };
    const QColor green(0, 128, 0), lime(0, 255, 0), yellow(255, 255, 0);
    const TForm1& f = Form();
    const Case cases[] = {
        {f.Label1, 23, true, false, QPalette::WindowText, green},
        {f.Label2, 19, true, false, QPalette::WindowText, yellow},
        {f.Label3, 16, false, false, QPalette::WindowText, lime},
        {f.Label20, 16, false, true, QPalette::WindowText, lime},
        {f.Label24, 19, false, false, QPalette::WindowText, yellow},
        {f.Label29, 16, true, false, QPalette::WindowText, lime},
        {f.Label14, 16, false, false, QPalette::WindowText, green},
        {f.Edit1, 13, false, false, QPalette::Text, green},
        {f.Edit9, 13, false, false, QPalette::Text, green},
    };
    // The face drawn is the one this system gives for Arial.
    const QString arialsFace = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(QFontInfo(c.control->font()).family(), arialsFace);
        EXPECT_EQ(c.control->font().pixelSize(), c.pixelSize);
        EXPECT_EQ(c.control->font().bold(), c.bold);
        EXPECT_EQ(c.control->font().italic(), c.italic);
        EXPECT_EQ(c.control->palette().color(c.role), c.colour);
    }
    for (const QPushButton* button : {f.Button1, f.Button2}) {
        EXPECT_EQ(button->font().pixelSize(), 13);
        EXPECT_TRUE(button->font().bold());
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
}

// Building the window sets no font of the application's: the error box and the
// menus keep the system's.
TEST_F(WindowLayoutTest, BuildingTheWindowLeavesTheApplicationFontAsItWas) {
    const QFont before = QGuiApplication::font();
    ASSERT_NE(before, Form().Client()->font());
    const TForm1 another(kDesignPixelsPerInch, BackgroundPictureData());
    EXPECT_EQ(QGuiApplication::font(), before);
    EXPECT_EQ(another.Edit1->font(), Form().Edit1->font());
}

TEST_F(WindowLayoutTest, PictureLiesUnderTheLabelsAndEditBoxesAndButtonsAboveThem) {
    const QObjectList stack = Form().Client()->children();
    const auto level = [&stack](const QWidget* control) { return static_cast<int>(stack.indexOf(control)); };
    EXPECT_EQ(level(Form().Image1), 0);
    EXPECT_FALSE(Form().Image1->isEnabled());
    int topLabel = 0;
    for (const TLabel* label : Form().Client()->findChildren<TLabel*>()) topLabel = std::max(topLabel, level(label));
    for (const QWidget* control : Form().Client()->findChildren<QWidget*>()) {
        if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPushButton*>(control)) {
            EXPECT_GT(level(control), topLabel) << control->objectName().toStdString();
        }
    }
    // Label23's exponent is drawn over the end of Label21's text.
    EXPECT_GT(level(Form().Label23), level(Form().Label21));
}

TEST_F(WindowLayoutTest, LabelsAreSizedToTheirWholeCaptionSpacesIncluded) {
    const QFontMetrics metrics(Form().Label31->font());
    EXPECT_EQ(Form().Label31->width(), metrics.horizontalAdvance(QStringLiteral("= ")));
    EXPECT_GT(Form().Label31->width(), metrics.horizontalAdvance(QStringLiteral("=")));
    EXPECT_EQ(Form().Label31->height(), metrics.height());
    // 48 spaces keep "П = 3,14" far to the right, where the layout has it.
    EXPECT_NEAR(Form().Label8->width(), 274, TLabel::kWidthTolerance);
    // An empty label takes the size of one space.
    EXPECT_EQ(Form().Label9->width(), QFontMetrics(Form().Label9->font()).horizontalAdvance(QLatin1Char(' ')));
    EXPECT_GT(Form().Label9->width(), 0);
}

TEST_F(WindowLayoutTest, NoCaptionEndsFartherRightThanTheLayoutAllows) {
    for (const ControlDescription& row : ControlDescriptions()) {
        if (!std::holds_alternative<TLabel* Form1Controls::*>(FieldOf(row))) continue;
        const TLabel* label = Form().*std::get<TLabel* Form1Controls::*>(FieldOf(row));
        EXPECT_LE(label->x() + label->width(), row.left + row.width + TLabel::kWidthTolerance) << row.name;
        EXPECT_GE(label->x() + label->width(), row.left + row.width - 8) << row.name;
    }
    // So the exponent "-11" stands clear of "10", and the first solution line
    // ends before the formula that the picture draws from x 427.
    EXPECT_LE(Form().Label21->x() + Form().Label21->width(), Form().Label23->x());
    EXPECT_LT(Form().Label14->x() + Form().Label14->width(), 427);
    // A caption that fits is drawn at its natural width.
    EXPECT_EQ(Form().Label1->Condensing(), 1.0);
    EXPECT_GT(Form().Label15->Condensing(), 0.95);
}

QColor PixelOf(QWidget* control, QPoint at) { return control->grab().toImage().pixelColor(at); }

TEST_F(WindowLayoutTest, LabelsAreTransparentOverThePicture) {
    // What lies under a label: the picture (Image1 stands at the client's origin).
    const auto under = [this](QPoint at) { return PixelOf(Form().Image1, at); };
    // Label29 stays empty until a hint is shown.
    const QPoint empty = Form().Label29->geometry().center();
    EXPECT_EQ(PixelOf(Form().Client(), empty), under(empty));
    // A label's cell around its text shows the picture, not a fill of its own.
    const QPoint corner = Form().Label1->geometry().topLeft();
    EXPECT_EQ(PixelOf(Form().Client(), corner), under(corner));
    // Its text is drawn in its colour.
    const QImage label = Form().Label2->grab().toImage();
    bool yellowFound = false;
    for (int y = 0; y < label.height() && !yellowFound; ++y)
        for (int x = 0; x < label.width() && !yellowFound; ++x) yellowFound = label.pixelColor(x, y) == QColor(255, 255, 0);
    EXPECT_TRUE(yellowFound);
}

TEST_F(WindowLayoutTest, EditBoxesHaveASunkenBorderAroundAWhiteField) {
    const QImage edit = Form().Edit3->grab().toImage();
    const int w = edit.width(), h = edit.height();
    EXPECT_EQ(edit.pixelColor(w - 8, h / 2), QColor(Qt::white));
    // Sunken: shadow along the top and left, light along the bottom and right.
    EXPECT_LT(edit.pixelColor(w / 2, 0).lightness(), edit.pixelColor(w / 2, h - 1).lightness());
    EXPECT_LT(edit.pixelColor(0, h / 2).lightness(), edit.pixelColor(w - 1, h / 2).lightness());
    EXPECT_LT(edit.pixelColor(w / 2, 1).lightness(), edit.pixelColor(w / 2, h / 2).lightness());
}

}  // namespace
