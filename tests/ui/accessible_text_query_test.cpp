// What a screen reader reads of an edit box, asked as Qt's bridge passes AT-SPI's
// queries on: every kind of item at, before and after every offset, each
// answered at once; a range read past the end of the text comes clipped.
#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>

#include "form_fixture.h"

namespace {

using Boundary = QAccessible::TextBoundaryType;
constexpr Boundary kChar = QAccessible::CharBoundary;
constexpr Boundary kWord = QAccessible::WordBoundary;
constexpr Boundary kSentence = QAccessible::SentenceBoundary;
constexpr Boundary kLine = QAccessible::LineBoundary;
constexpr Boundary kParagraph = QAccessible::ParagraphBoundary;
constexpr std::initializer_list<Boundary> kEveryType = {kChar, kWord, kSentence, kLine, kParagraph};

const char* NameOf(Boundary type) {
    switch (type) {
        case kChar: return "char";
        case kWord: return "word";
        case kSentence: return "sentence";
        case kLine: return "line";
        case kParagraph: return "paragraph";
        default: return "other";
    }
}

// What one query answers: the item's text and its range.
struct Answer {
    const char* text;
    int start;
    int end;
};
constexpr Answer kNone = {"", -1, -1};

// Ends the process, saying which query it was, when a query has not come back
// within two seconds: one that loops would otherwise hold the test until its
// time-out without a word.
class LoopWatch {
public:
    LoopWatch()
        : thread_([this] {
              std::unique_lock lock(mutex_);
              while (!stop_) {
                  if (!busy_) {
                      changed_.wait(lock, [&] { return stop_ || busy_; });
                      continue;
                  }
                  const unsigned query = started_;
                  if (!changed_.wait_for(lock, std::chrono::seconds(2),
                                         [&] { return stop_ || !busy_ || started_ != query; })) {
                      std::fprintf(stderr, "no answer within 2 s: %s\n", query_.c_str());
                      std::_Exit(EXIT_FAILURE);
                  }
              }
          }) {}
    ~LoopWatch() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    void Begin(std::string query) {
        {
            std::lock_guard lock(mutex_);
            query_ = std::move(query);
            busy_ = true;
            ++started_;
        }
        changed_.notify_all();
    }
    void End() {
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string query_;
    bool busy_ = false;
    bool stop_ = false;
    unsigned started_ = 0;
    std::thread thread_;
};

class AccessibleTextQueryTest : public FormTest {
protected:
    // Edit1 holding text, its caret at the end as after typing, as a screen
    // reader reaches it.
    QAccessibleTextInterface& Edit1Holding(const QString& text) {
        Form().Edit1->setText(text);
        Form().Edit1->setCursorPosition(static_cast<int>(text.size()));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Form().Edit1);
        EXPECT_NE(iface, nullptr);
        EXPECT_NE(iface->textInterface(), nullptr);
        return *iface->textInterface();
    }
};

TEST_F(AccessibleTextQueryTest, EveryItemAtBeforeAndAfterEveryOffsetIsAnsweredAtOnce) {
    // Each row: a text, an offset, the kinds of item it holds for, and what the
    // item before the one at the offset, that one and the one after it are.
    // A text of one number is one word and one sentence; the end of the text
    // stands after its last character, word and sentence, and on its line.
    // -1 stands for the end of the text; past either end there is nothing.
    struct Row {
        const char* text;
        int offset;
        std::initializer_list<Boundary> types;
        Answer before, at, after;
    };
    const Row rows[] = {
        {"0", 0, kEveryType, {"", 0, 0}, {"0", 0, 1}, {"", 1, 1}},
        {"0", 1, {kChar, kWord, kSentence}, {"0", 0, 1}, {"", 1, 1}, {"", 1, 1}},
        {"0", 1, {kLine, kParagraph}, {"", 0, 0}, {"0", 0, 1}, {"", 1, 1}},
        {"0", -1, {kChar, kWord, kSentence}, {"0", 0, 1}, {"", 1, 1}, {"", 1, 1}},
        {"0", -1, {kLine, kParagraph}, {"", 0, 0}, {"0", 0, 1}, {"", 1, 1}},
        {"0", 2, kEveryType, kNone, kNone, kNone},

        {"12345", 0, {kChar}, {"", 0, 0}, {"1", 0, 1}, {"2", 1, 2}},
        {"12345", 0, {kWord, kSentence, kLine, kParagraph}, {"", 0, 0}, {"12345", 0, 5}, {"", 5, 5}},
        {"12345", 2, {kChar}, {"2", 1, 2}, {"3", 2, 3}, {"4", 3, 4}},
        {"12345", 2, {kWord, kSentence, kLine, kParagraph}, {"", 0, 0}, {"12345", 0, 5}, {"", 5, 5}},
        {"12345", 5, {kChar}, {"5", 4, 5}, {"", 5, 5}, {"", 5, 5}},
        {"12345", 5, {kWord, kSentence}, {"12345", 0, 5}, {"", 5, 5}, {"", 5, 5}},
        {"12345", 5, {kLine, kParagraph}, {"", 0, 0}, {"12345", 0, 5}, {"", 5, 5}},
        {"12345", -1, {kChar}, {"5", 4, 5}, {"", 5, 5}, {"", 5, 5}},
        {"12345", -1, {kWord, kSentence}, {"12345", 0, 5}, {"", 5, 5}, {"", 5, 5}},
        {"12345", -1, {kLine, kParagraph}, {"", 0, 0}, {"12345", 0, 5}, {"", 5, 5}},
        {"12345", 6, kEveryType, kNone, kNone, kNone},

        {"", 0, kEveryType, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}},
        {"", -1, kEveryType, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}},
        {"", 1, kEveryType, kNone, kNone, kNone},

        // Two numbers: the space between them is a word of its own, and the
        // whole is one sentence.
        {"1 5", 0, {kWord}, {"", 0, 0}, {"1", 0, 1}, {" ", 1, 2}},
        {"1 5", 1, {kWord}, {"1", 0, 1}, {" ", 1, 2}, {"5", 2, 3}},
        {"1 5", 2, {kWord}, {" ", 1, 2}, {"5", 2, 3}, {"", 3, 3}},
        {"1 5", 3, {kWord}, {"5", 2, 3}, {"", 3, 3}, {"", 3, 3}},
        {"1 5", 1, {kSentence}, {"", 0, 0}, {"1 5", 0, 3}, {"", 3, 3}},

        // Offsets far outside the text.
        {"12345", -3, kEveryType, kNone, kNone, kNone},
        {"12345", INT_MIN, kEveryType, kNone, kNone, kNone},
        {"12345", INT_MAX, kEveryType, kNone, kNone, kNone},
    };
    using Query = QString (QAccessibleTextInterface::*)(int, Boundary, int*, int*) const;
    struct Side {
        const char* name;
        Query query;
        Answer Row::*answer;
    };
    const Side sides[] = {
        {"before", &QAccessibleTextInterface::textBeforeOffset, &Row::before},
        {"at", &QAccessibleTextInterface::textAtOffset, &Row::at},
        {"after", &QAccessibleTextInterface::textAfterOffset, &Row::after},
    };
    LoopWatch watch;
    qint64 slowest = 0;
    for (const Row& row : rows) {
        QAccessibleTextInterface& text = Edit1Holding(QString::fromUtf8(row.text));
        for (const Boundary type : row.types) {
            for (const Side& side : sides) {
                const std::string query = std::string(side.name) + " " + NameOf(type) + " at " +
                                          std::to_string(row.offset) + " of \"" + row.text + "\"";
                int start = -7;
                int end = -7;
                QElapsedTimer timer;
                watch.Begin(query);
                timer.start();
                const QString answer = (text.*side.query)(row.offset, type, &start, &end);
                const qint64 elapsed = timer.elapsed();
                watch.End();
                slowest = std::max(slowest, elapsed);
                const Answer& expected = row.*side.answer;
                EXPECT_EQ(answer, QString::fromUtf8(expected.text)) << query;
                EXPECT_EQ(start, expected.start) << query;
                EXPECT_EQ(end, expected.end) << query;
                EXPECT_LT(elapsed, 100) << query;
            }
        }
    }
    RecordProperty("slowest_query_ms", std::to_string(slowest));
}

// The caret stands for itself as offset -2, as Qt's line edit has it.
TEST_F(AccessibleTextQueryTest, OffsetMinusTwoIsTheCaret) {
    QAccessibleTextInterface& text = Edit1Holding(QStringLiteral("12345"));
    Form().Edit1->setCursorPosition(2);
    int start = -7;
    int end = -7;
    EXPECT_EQ(text.textAtOffset(-2, kChar, &start, &end), QStringLiteral("3"));
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 3);
}

// A range read past either end comes clipped to the text, as the line edit's
// own interface reads it; a reversed or empty range reads nothing.
TEST_F(AccessibleTextQueryTest, ARangePastTheTextReadsClippedToIt) {
    const QString digits = QStringLiteral("12345");
    QLineEdit reference(digits);
    QAccessibleTextInterface& lineEdit = *QAccessible::queryAccessibleInterface(&reference)->textInterface();
    QAccessibleTextInterface& text = Edit1Holding(digits);
    struct Range {
        int start;
        int end;
    };
    for (const Range range : {Range{0, 6}, {0, 5}, {2, 4}, {3, 3}, {-1, 2}, {-5, 9}, {4, 100}, {5, 6}, {6, 9},
                              {-5, -2}, {-1, 0}}) {
        EXPECT_EQ(text.text(range.start, range.end), lineEdit.text(range.start, range.end))
            << range.start << ", " << range.end;
    }
    EXPECT_EQ(text.text(0, 6), digits);
    // Where the line edit's own sum overflows or its reversed range reads on to
    // the end, the answer is written here.
    struct Case {
        int start;
        int end;
        const char* read;
    };
    for (const Case c : {Case{INT_MIN, INT_MAX, "12345"}, {-5, INT_MAX, "12345"}, {INT_MAX, INT_MIN, ""},
                         {4, 2, ""}, {5, 0, ""}, {0, -24, ""}}) {
        EXPECT_EQ(text.text(c.start, c.end), QString::fromUtf8(c.read)) << c.start << ", " << c.end;
    }
}

}  // namespace
