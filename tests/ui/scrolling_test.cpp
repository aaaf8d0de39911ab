// Scrolling of the client area when the window is smaller than its content.
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "form_fixture.h"
#include "form_scrolling.h"

namespace {

// Shrinks the form below its 797 x 600 content and compares the scroll bars with the place of the
// client widget, which moves inside the viewport. Tests that need bars call ResizeClient first,
// since it also runs the pending events before anything is read. A bar value of n shows as a
// ContentOrigin coordinate of -n.
class ScrollingTest : public FormTest {
protected:
    void ResizeClient(QSize size) {
        Form().resize(size);
        QCoreApplication::processEvents();
    }
    QScrollBar* Vertical() { return Form().verticalScrollBar(); }
    QScrollBar* Horizontal() { return Form().horizontalScrollBar(); }
    // Where the client area's top-left corner lies in the visible part.
    QPoint ContentOrigin() { return Form().Client()->pos(); }
    bool FullyVisible(const QWidget* control) {
        // Mapping to the viewport takes the current scroll into account, so a control with even
        // one pixel row outside counts as not fully visible.
        const QRect inViewport(control->mapTo(Form().viewport(), QPoint(0, 0)), control->size());
        return Form().viewport()->rect().contains(inViewport);
    }
};

TEST_F(ScrollingTest, ContentExtentIsThePicture) { EXPECT_EQ(ContentExtent(*Form().Client()), QSize(797, 600)); }

TEST_F(ScrollingTest, ShowsABarOnlyWhereTheClientAreaIsSmallerThanTheContent) {
    struct Case {
        QSize client;
        bool horizontal;
        bool vertical;
    };
    // A bar takes room from the other direction: at 796 x 601 the width is one pixel short, and
    // the horizontal bar then leaves less than the 600 pixels of height needed, so both show. At
    // 1000 x 500 the vertical bar still leaves 797 of width.
    const Case cases[] = {
        {{799, 601}, false, false}, {{797, 600}, false, false}, {{1000, 500}, false, true},
        {{600, 800}, true, false},  {{700, 500}, true, true},   {{796, 601}, true, true},
    };
    for (const Case& c : cases) {
        // One form goes through all the sizes, so a bar shown for one case must also vanish for
        // the next, as the vertical one does from 1000 x 500 to 600 x 800.
        ResizeClient(c.client);
        EXPECT_EQ(Horizontal()->isVisible(), c.horizontal) << c.client.width() << "x" << c.client.height();
        EXPECT_EQ(Vertical()->isVisible(), c.vertical) << c.client.width() << "x" << c.client.height();
    }
}

TEST_F(ScrollingTest, AnArrowOfTheBarScrollsEightPixels) {
    ResizeClient({600, 400});
    ASSERT_TRUE(Vertical()->isVisible());
    // Three pixels above the bar's lower end, inside its down arrow.
    const QPoint downArrow(Vertical()->width() / 2, Vertical()->height() - 3);
    QTest::mouseClick(Vertical(), Qt::LeftButton, {}, downArrow);
    EXPECT_EQ(Vertical()->value(), kScrollLineStep);
    EXPECT_EQ(ContentOrigin().y(), -kScrollLineStep);
    EXPECT_EQ(Vertical()->pageStep(), Form().viewport()->height());
}

TEST_F(ScrollingTest, DraggingTheThumbMovesTheContentWhenItIsReleased) {
    ResizeClient({600, 400});
    QScrollBar* bar = Vertical();
    // QScrollBar keeps its own initStyleOption protected, so the option is filled by hand; the
    // style works out the thumb's rectangle from the range, page step and position.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    ASSERT_TRUE(thumb.isValid());

    const QPoint from = thumb.center();
    const QPoint to = from + QPoint(0, 60);
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    // The move itself changes no button but must report the left one as held, or the bar ignores
    // it.
    QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
    // During the drag only the slider position runs ahead; the value, and the content with it,
    // follow on release.
    EXPECT_GT(bar->sliderPosition(), 0);
    EXPECT_EQ(ContentOrigin(), QPoint(0, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(ContentOrigin().y(), -bar->value());
}

TEST_F(ScrollingTest, AControlThatGetsTheFocusIsScrolledIntoView) {
    ResizeClient({400, 300});
    // Edit4 starts at y 552, far below a 300-pixel window, so seeing it later proves a scroll.
    ASSERT_FALSE(FullyVisible(Form().Edit4));
    Form().Edit6->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form().Edit6, Qt::Key_Tab);  // Button2
    QTest::keyClick(Form().Button2, Qt::Key_Tab);  // Edit4, bottom left
    EXPECT_TRUE(FullyVisible(Form().Edit4));
    // Not only the Tab key: a focus given by the program scrolls too.
    Form().Edit9->setFocus(Qt::OtherFocusReason);
    // Edit4 begins at x 176 and Edit9 ends at x 745, too far apart for a 400-pixel window, so this
    // focus has to scroll back across.
    EXPECT_TRUE(FullyVisible(Form().Edit9));
    // A click on a partly visible box brings it fully into view.
    Form().Edit1->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(FullyVisible(Form().Edit1));
}

TEST_F(ScrollingTest, KeysThatNoControlTakesDoNotScroll) {
    ResizeClient({400, 300});
    Form().Edit1->setFocus(Qt::TabFocusReason);
    // Read after the focus is set, so that a scroll caused by the focus does not count.
    const int before = Vertical()->value();
    // A key that the edit box ignores passes on to its parents, and a Qt scroll area would by
    // default scroll on Page Down or Down.
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End})
        QTest::keyClick(Form().Edit1, key);
    EXPECT_EQ(Vertical()->value(), before);
    EXPECT_FALSE(Form().hasFocus());
    EXPECT_EQ(Form().focusPolicy(), Qt::NoFocus);
}

}  // namespace
