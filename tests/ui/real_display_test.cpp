// The real window on a real X server (Xvfb, openbox), in this process: after its
// first paint, and after a click that paints the hints, the process runs no thread
// besides its own and Qt's: the display connection's event reader, the
// accessibility bridge's message bus connection and the pooled threads that share
// Qt's painting. The program starts none of its own. The picture reaches the backing
// store unchanged, and the window's icon property holds the images a window
// manager draws.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QBackingStore>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPushButton>
#include <QTest>
#include <map>
#include <set>

#include "TEdit.h"
#include "TImage.h"
#include "Unit1.h"
#include "application.h"
#include "decimal_separator.h"
#include "embedded_assets.h"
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

// Qt's thread that reads the X connection's events, the one of the message bus
// connection that the accessibility bridge opens, and those of Qt's thread pool. A
// thread that the program started itself would bear the program's name, or one
// of its own choosing.
const std::set<std::string> kQtsThreads = {"QXcbEventQueue", "QDBusConnection", "Thread (pooled)"};

void ExpectOnlyQtsThreads() {
    for (const std::string& name : OtherThreads())
        EXPECT_TRUE(kQtsThreads.contains(name)) << "thread \"" << name << "\"";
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

// The images of a window's _NET_WM_ICON property by width: each is width, height
// and then its pixels as 32-bit ARGB values.
std::map<int, QImage> WindowIconProperty(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const char name[] = "_NET_WM_ICON";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    std::map<int, QImage> images;
    if (atom == nullptr) return images;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom->atom, XCB_ATOM_CARDINAL, 0,
                         1 << 24),
        nullptr);
    free(atom);
    if (reply == nullptr) return images;
    const auto* words = static_cast<const quint32*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / 4;
    for (int at = 0; at + 2 <= count;) {
        const int width = static_cast<int>(words[at]);
        const int height = static_cast<int>(words[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || count - at < width * height) break;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.setPixel(x, y, words[at + y * width + x]);
        images[width] = image;
        at += width * height;
    }
    free(reply);
    return images;
}

class RealDisplay : public ::testing::Test {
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

TEST_F(RealDisplay, AfterTheFirstPaintOnlyQtsThreadsRun) {
    ExpectOnlyQtsThreads();
    EXPECT_TRUE(OtherThreads().contains("QXcbEventQueue"));
}

// Wherever no control covers it, the backing store holds the held picture's own
// colours, opaque: drawing widens its 24-bit rows to the store's 32 bits and
// changes nothing else.
TEST_F(RealDisplay, PictureReachesTheBackingStoreUnchanged) {
    const auto* surface = dynamic_cast<QImage*>(form_->backingStore()->paintDevice());
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->devicePixelRatio(), 1.0);
    const QImage& held = form_->Image1->Picture.Bitmap(form_->Image1->size());
    ASSERT_EQ(held.format(), QImage::Format_RGB888);
    QRegion bare(held.rect());
    for (const QWidget* control : form_->Client()->findChildren<QWidget*>())
        if (control != form_->Image1 && control->isVisible()) bare -= control->geometry().translated(-form_->Image1->pos());
    const QPoint origin = form_->Image1->mapTo(form_, QPoint(0, 0));
    int compared = 0;
    int differing = 0;
    for (const QRect& rect : bare) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                ++compared;
                differing += surface->pixel(origin + QPoint(x, y)) != held.pixel(x, y);
            }
        }
    }
    EXPECT_GT(compared, held.width() * held.height() / 2);
    EXPECT_EQ(differing, 0);
}

// The pointer over the button, its press and release, the hints written and
// Button1 greyed: painted with no thread of the program's own.
TEST_F(RealDisplay, ClickThatPaintsTheHintsStartsNoThreadOfTheProgramsOwn) {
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

// Only the bitmap images of the icon file, 16 to 128 pixels, go to the window
// manager, each as it is in the file; the 256 and 512 pixel ones stay in the program.
TEST_F(RealDisplay, WindowIconPropertyHoldsTheSmallImagesOfTheIconFile) {
    const std::map<int, QImage> property = WindowIconProperty(*form_);
    std::set<int> widths;
    for (const auto& [width, image] : property) widths.insert(width);
    EXPECT_EQ(widths, (std::set<int>{16, 32, 48, 128}));
    QImageReader reader(QStringLiteral(":/assets/window.ico"));
    for (QImage fromFile; reader.read(&fromFile);) {
        const auto found = property.find(fromFile.width());
        if (found != property.end()) {
            EXPECT_EQ(found->second, fromFile.convertToFormat(QImage::Format_ARGB32)) << fromFile.width();
        }
        if (!reader.jumpToNextImage()) break;
    }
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
