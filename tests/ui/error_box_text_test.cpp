// The error box's text as shown: a message laid out left to right, a quoted
// text kept from the message's direction, and shortened in its middle when
// long.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "error_box_text.h"
#include "errors.h"

namespace {

const std::string kSuffix = "' is not a valid floating point value.";
const QString kLrm = QString(QChar(0x200E));

// What the box shows for the parser's message about `text`.
QString ShownFor(const QString& text) {
    const EConvertError error("'", text.toStdString(), "' is not a valid floating point value");
    return ErrorBoxDisplayText(ErrorBoxText(error.Message()), error.Quoted());
}

// Left edge of each character of `text` as the box's label lays it out: one
// paragraph of a text document, whose direction is taken from the first strong
// character; *direction is that direction.
std::vector<qreal> VisualPositions(const QString& text, Qt::LayoutDirection* direction) {
    QTextDocument document;
    document.setPlainText(text);
    document.setTextWidth(1e6);
    document.size();  // lays the document out
    const QTextBlock block = document.begin();
    *direction = block.textDirection();
    const QTextLine line = block.layout()->lineAt(0);
    std::vector<qreal> x;
    for (int i = 0; i < text.size(); ++i) x.push_back(line.cursorToX(i));
    return x;
}

TEST(ErrorBoxDisplay, NoMarkInsideTheQuotedTextReordersTheMessage) {
    struct Case {
        const char* name;
        QString text;
        QString shownInside;  // between the quote marks
    };
    const QChar rlo(0x202E), rle(0x202B), rlm(0x200F), rli(0x2067), pdi(0x2069), pdf(0x202C);
    const QString hebrew = QString::fromUtf8("שלום");
    const QString arabic = QString::fromUtf8("مرحبا");
    const Case cases[] = {
        {"right-to-left override", rlo + QStringLiteral("1,5"), rlo + QStringLiteral("1,5") + pdf},
        {"right-to-left embedding", rle + hebrew + QStringLiteral("5"), rle + hebrew + QStringLiteral("5") + pdf},
        {"right-to-left mark", rlm + QStringLiteral("5"), rlm + QStringLiteral("5")},
        {"right-to-left mark before Latin letters", rlm + QStringLiteral("abc"), rlm + QStringLiteral("abc")},
        {"Hebrew first", hebrew + QStringLiteral("1"), hebrew + QStringLiteral("1")},
        {"Arabic first", arabic, arabic},
        {"a pop before an override", QStringLiteral("1") + pdf + rlo + QStringLiteral("2"),
         QStringLiteral("1") + rlo + QStringLiteral("2") + pdf},
        {"an isolate left open", rli + hebrew, rli + hebrew + pdi},
        {"a line break before an override", QStringLiteral("1\n") + rlo + QStringLiteral("2"),
         QStringLiteral("1 ") + rlo + QStringLiteral("2") + pdf},
    };
    for (const Case& c : cases) {
        const QString shown = ShownFor(c.text);
        EXPECT_EQ(shown, kLrm + QStringLiteral("'") + c.shownInside + QString::fromStdString(kSuffix)) << c.name;
        // Laid out left to right, the opening quote (after the mark) comes first
        // and the rest of the message reads in its own order after the quoted text.
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
        const std::vector<qreal> x = VisualPositions(shown, &direction);
        EXPECT_EQ(direction, Qt::LeftToRight) << c.name;
        const int suffixStart = static_cast<int>(shown.size() - static_cast<qsizetype>(kSuffix.size()));
        const auto suffix = x.begin() + suffixStart;
        const qreal quotedRight = *std::max_element(x.begin() + 2, suffix + 1);
        EXPECT_LT(x[1], *std::min_element(x.begin() + 2, x.end())) << c.name;
        EXPECT_TRUE(std::is_sorted(suffix, x.end(), std::less_equal<>())) << c.name;
        EXPECT_GT(*(suffix + 1), quotedRight) << c.name;
        EXPECT_EQ(*std::max_element(x.begin(), x.end()), x.back()) << c.name;
    }
}

TEST(ErrorBoxDisplay, TheQuotedTextKeepsItsOwnOrderInsideItsIsolate) {
    struct Case {
        const char* name;
        QString letters;  // the quoted text's letters, in their logical order
        bool rightToLeft;  // whether they are drawn right to left
        QString before;   // a mark before them
    };
    const Case cases[] = {
        {"Hebrew", QString::fromUtf8("אבגדהוזח"), true, {}},
        {"Arabic", QString::fromUtf8("مرحبابكم"), true, {}},
        {"Latin after a right-to-left mark", QStringLiteral("abcdefgh"), false, QString(QChar(0x200F))},
    };
    for (const Case& c : cases) {
        const QString shown = ShownFor(c.before + c.letters);
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
        const std::vector<qreal> x = VisualPositions(shown, &direction);
        const qsizetype first = shown.indexOf(c.letters);
        ASSERT_GE(first, 0) << c.name;
        // A position at either end of the run may stand at either of its edges:
        // the letters are compared by the positions between them.
        for (qsizetype i = first + 2; i < first + c.letters.size(); ++i) {
            if (c.rightToLeft) EXPECT_LT(x[i], x[i - 1]) << c.name << ", letter " << i - first;
            else EXPECT_GT(x[i], x[i - 1]) << c.name << ", letter " << i - first;
        }
    }
}

TEST(ErrorBoxDisplay, ShowsTheStartAndEndOfALongQuotedText) {
    QString digits;
    for (int i = 0; i < 32767; ++i) digits += QChar(u'0' + i % 10);
    const QString accent = QString::fromUtf8("e\u0301");  // one character of two code units
    const QString acute(1, QChar(0x0301));
    // A character of ten code units: a letter with nine marks.
    const QString heavy = QStringLiteral("e") + acute.repeated(9);
    // A mark outside the first plane: two code units, a surrogate pair.
    const QString tremolo = QString::fromUcs4(U"\U0001D167");
    // A Tibetan mark, after which Qt's finder also finds a boundary inside the
    // surrogate pair of the face that follows it.
    const QString tibetanThenFace = QString::fromUcs4(U"\u0F0F\U0001F600");
    struct Case {
        const char* name;
        QString text;
        QString inside;
    };
    const Case cases[] = {
        {"the limit's digits", digits, digits.left(32) + QChar(0x2026) + digits.right(32)},
        {"65 digits", digits.left(65), digits.left(65)},
        {"66 digits", digits.left(66), digits.left(32) + QChar(0x2026) + digits.mid(34, 32)},
        {"65 characters, every other one a pair after a Tibetan mark", tibetanThenFace.repeated(32) + QStringLiteral("a"),
         tibetanThenFace.repeated(32) + QStringLiteral("a")},
        {"70 characters of two code units", accent.repeated(70), accent.repeated(32) + QChar(0x2026) + accent.repeated(32)},
        // 513 code units are shown whole, 514 are not; the ends hold whole
        // characters of at most 256 code units.
        {"51 characters of ten code units and 3 more", heavy.repeated(51) + QStringLiteral("abc"),
         heavy.repeated(51) + QStringLiteral("abc")},
        {"51 characters of ten code units and 4 more", heavy.repeated(51) + QStringLiteral("abcd"),
         heavy.repeated(25) + QChar(0x2026) + heavy.repeated(25) + QStringLiteral("abcd")},
        {"64 characters of ten code units", heavy.repeated(64),
         heavy.repeated(25) + QChar(0x2026) + heavy.repeated(25)},
        // One character that fills the edit box: cut after 256 code units at each end.
        {"a letter with 32766 marks", QStringLiteral("a") + acute.repeated(32766),
         QStringLiteral("a") + acute.repeated(255) + QChar(0x2026) + acute.repeated(256)},
        // Cut where no surrogate pair is split: one code unit fewer at each end.
        {"a letter with 300 marks of two code units and one of one", QStringLiteral("a") + tremolo.repeated(300) + acute,
         QStringLiteral("a") + tremolo.repeated(127) + QChar(0x2026) + tremolo.repeated(127) + acute},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownFor(c.text), kLrm + QStringLiteral("'") + c.inside + QString::fromStdString(kSuffix))
            << c.name;
}

TEST(ErrorBoxDisplay, ShowsAMessageThatQuotesNothingAsItIs) {
    const std::string text = ErrorBoxText(EOverflow().Message());
    EXPECT_EQ(ErrorBoxDisplayText(text, std::nullopt), QString::fromStdString(text));
}

}  // namespace
