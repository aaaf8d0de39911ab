// The real window on a real X server (Xvfb, openbox), in this process: after its
// first paint, and after a click that paints the hints, the process runs no thread
// besides its own and Qt's two: the display connection's event reader and the
// accessibility bridge's message bus connection. The picture is held in the
// backing store's own format, so drawing it converts nothing.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <set>

#include "TEdit.h"
#include "TImage.h"
#include "Unit1.h"
#include "application.h"
#include "decimal_separator.h"
#include "extended.h"

namespace {

TApplication& App() { return *static_cast<TApplication*>(QCoreApplication::instance()); }

// The names of the process's threads other than the first, from /proc/self/task.
std::multiset<std::string> OtherThreads() {
    std::multiset<std::string> names;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == self) continue;
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly)) names.insert(comm.readAll().trimmed().toStdString());
    }
    return names;
}

// Qt's thread that reads the X connection's events, and the one of the message
// bus connection that the accessibility bridge opens.
const std::set<std::string> kQtsThreads = {"QXcbEventQueue", "QDBusConnection"};

void ExpectOnlyQtsThreads() {
    const std::multiset<std::string> others = OtherThreads();
    for (const std::string& name : others) EXPECT_TRUE(kQtsThreads.contains(name)) << "thread \"" << name << "\"";
    EXPECT_LE(others.size(), kQtsThreads.size());
}

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Waits until `counter` has seen more than `before` paints, and the paint pass
// with its flush to the display is over.
bool WaitForPaint(const PaintCounter& counter, int before) {
    const bool painted = QTest::qWaitFor([&] { return counter.paints > before; }, 10000);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    return painted;
}

class OneThread : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = &App().CreateForm();
        picturePaints_ = std::make_unique<PaintCounter>(form_->Image1);
        App().ShowMainForm(ShowState::Normal);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
        ASSERT_TRUE(WaitForPaint(*picturePaints_, 0)) << "the picture was never painted";
    }

    TForm1* form_ = nullptr;
    std::unique_ptr<PaintCounter> picturePaints_;
};

TEST_F(OneThread, AfterTheFirstPaintOnlyQtsDisplayAndBusThreadsRun) {
    ExpectOnlyQtsThreads();
    EXPECT_TRUE(OtherThreads().contains("QXcbEventQueue"));
}

// The held picture's pixels are laid out as the backing store's: 32-bit words of
// blue, green, red and a top byte that is 0xFF in both (the backing store reads it
// as opaque alpha), so Qt draws the one into the other by copying rows.
TEST_F(OneThread, PictureIsHeldInTheBackingStoresPixelLayout) {
    const auto* surface = dynamic_cast<QImage*>(form_->backingStore()->paintDevice());
    ASSERT_NE(surface, nullptr);
    const QPixelFormat held = QImage::toPixelFormat(form_->Image1->Picture.Bitmap(form_->Image1->size()).format());
    const QPixelFormat store = QImage::toPixelFormat(surface->format());
    EXPECT_EQ(held.bitsPerPixel(), store.bitsPerPixel());
    EXPECT_EQ(held.typeInterpretation(), store.typeInterpretation());
    EXPECT_EQ(held.colorModel(), store.colorModel());
    EXPECT_EQ(held.redSize(), store.redSize());
    EXPECT_EQ(held.greenSize(), store.greenSize());
    EXPECT_EQ(held.blueSize(), store.blueSize());
    EXPECT_EQ(held.alphaSize(), store.alphaSize());
    EXPECT_EQ(held.alphaPosition(), store.alphaPosition());
    EXPECT_EQ(held.byteOrder(), store.byteOrder());
}

// The pointer over the button, its press and release, the hints written and
// Button1 greyed: all painted on this thread.
TEST_F(OneThread, ClickThatPaintsTheHintsStartsNoThread) {
    for (TEdit* edit : {form_->Edit1, form_->Edit3, form_->Edit5}) edit->setText(QStringLiteral("1"));
    PaintCounter hintPaints(form_->Edit9);
    const int before = hintPaints.paints;
    QTest::mouseMove(form_->Button2);
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    ASSERT_TRUE(WaitForPaint(hintPaints, before));
    EXPECT_FALSE(form_->Button1->isEnabled());
    EXPECT_NE(form_->Edit9->text(), QStringLiteral("0"));
    ExpectOnlyQtsThreads();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    ResetArithmeticEnvironment();
    ReadDecimalSeparator();
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
