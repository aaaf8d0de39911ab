// The error box's text as shown: a quoted text isolated from the message's
// direction, and shortened in its middle when long.
#include <gtest/gtest.h>

#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "error_box_text.h"
#include "errors.h"

namespace {

const std::string kSuffix = "' is not a valid floating point value.";
const QString kFsi = QString(QChar(0x2068));
const QString kPdi = QString(QChar(0x2069));

// What the box shows for the parser's message about `text`.
QString ShownFor(const QString& text) {
    const EConvertError error("'", text.toStdString(), "' is not a valid floating point value");
    return ErrorBoxDisplayText(ErrorBoxText(error.Message()), error.Quoted());
}

// Left edge of each character of `text` as drawn in a left-to-right line.
std::vector<qreal> VisualPositions(const QString& text) {
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    std::vector<qreal> x;
    for (int i = 0; i < text.size(); ++i) x.push_back(line.cursorToX(i));
    return x;
}

TEST(ErrorBoxDisplay, NoMarkInsideTheQuotedTextReordersTheMessage) {
    struct Case {
        const char* name;
        QString text;
        QString shownInside;  // between the isolate marks
    };
    const QChar rlo(0x202E), rle(0x202B), rlm(0x200F), rli(0x2067), pdi(0x2069);
    const QString hebrew = QString::fromUtf8("שלום");
    const Case cases[] = {
        {"right-to-left override", rlo + QStringLiteral("1,5"), rlo + QStringLiteral("1,5")},
        {"right-to-left embedding", rle + hebrew + QStringLiteral("5"), rle + hebrew + QStringLiteral("5")},
        {"right-to-left mark", rlm + QStringLiteral("5"), rlm + QStringLiteral("5")},
        {"a pop before an override", QStringLiteral("1") + pdi + rlo + QStringLiteral("2"), QStringLiteral("1") + rlo + QStringLiteral("2")},
        {"an isolate left open", rli + hebrew, rli + hebrew + pdi},
        {"a line break before an override", QStringLiteral("1\n") + rlo + QStringLiteral("2"),
         QStringLiteral("1 ") + rlo + QStringLiteral("2")},
    };
    for (const Case& c : cases) {
        const QString shown = ShownFor(c.text);
        EXPECT_EQ(shown, QStringLiteral("'") + kFsi + c.shownInside + kPdi + QString::fromStdString(kSuffix)) << c.name;
        // Drawn left to right, the opening quote comes first and the rest of the
        // message reads in its own order after the quoted text.
        const std::vector<qreal> x = VisualPositions(shown);
        const int suffixStart = static_cast<int>(shown.size() - static_cast<qsizetype>(kSuffix.size()));
        const auto suffix = x.begin() + suffixStart;
        const qreal quotedRight = *std::max_element(x.begin() + 1, suffix + 1);
        EXPECT_LT(x[0], *std::min_element(x.begin() + 1, x.end())) << c.name;
        EXPECT_TRUE(std::is_sorted(suffix, x.end(), std::less_equal<>())) << c.name;
        EXPECT_GT(*(suffix + 1), quotedRight) << c.name;
        EXPECT_EQ(*std::max_element(x.begin(), x.end()), x.back()) << c.name;
    }
}

TEST(ErrorBoxDisplay, ShowsTheStartAndEndOfALongQuotedText) {
    QString digits;
    for (int i = 0; i < 32767; ++i) digits += QChar(u'0' + i % 10);
    const QString accent = QString::fromUtf8("e\u0301");  // one character of two code units
    struct Case {
        QString text;
        QString inside;
    };
    const Case cases[] = {
        {digits, digits.left(32) + QChar(0x2026) + digits.right(32)},
        {digits.left(65), digits.left(65)},
        {digits.left(66), digits.left(32) + QChar(0x2026) + digits.mid(34, 32)},
        {accent.repeated(70), accent.repeated(32) + QChar(0x2026) + accent.repeated(32)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownFor(c.text), QStringLiteral("'") + kFsi + c.inside + kPdi + QString::fromStdString(kSuffix))
            << c.text.size() << " code units";
}

TEST(ErrorBoxDisplay, ShowsAMessageThatQuotesNothingAsItIs) {
    const std::string text = ErrorBoxText(EOverflow().Message());
    EXPECT_EQ(ErrorBoxDisplayText(text, std::nullopt), QString::fromStdString(text));
}

}  // namespace
