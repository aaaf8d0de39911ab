// Scrolling of the client area: which bars show, and how far a focused control
// scrolls the content.
#include <gtest/gtest.h>

#include <vector>

#include "scrolling_rules.h"

namespace {

TEST(ContentExtentTest, IsTheFarthestRightAndBottomEdges) {
    const std::vector<Rect> controls = {{0, 0, 10, 10}, {5, 30, 2, 4}, {40, 1, 3, 3}};
    EXPECT_EQ(ContentExtent(controls), (Size{43, 34}));
    EXPECT_EQ(ContentExtent({}), (Size{0, 0}));
}

// Bars 17 pixels thick over content of 797 x 600.
TEST(ShownScrollBarsTest, ShowsABarOnlyWhereTheClientAreaIsShorterAllowingForTheOther) {
    struct Case {
        Size client;
        ScrollBars shown;
    };
    const Case cases[] = {
        {{799, 601}, {false, false}},  // the usual frame
        {{797, 600}, {false, false}},  // exactly the extent
        {{796, 700}, {true, false}},   // narrower, and tall enough for a horizontal bar
        {{796, 610}, {true, true}},    // narrower: its bar leaves 593 of 610, too short
        {{900, 599}, {false, true}},   // shorter, and wide enough for a vertical bar
        {{810, 599}, {true, true}},    // shorter: its bar leaves 793 of 810, too narrow
        {{814, 599}, {false, true}},   // 797 of 814 left beside the bar
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownScrollBars(c.client, {797, 600}, 17, 17), c.shown) << c.client.width << "x" << c.client.height;
}

TEST(PositionShowingTest, MovesByTheLeastThatBringsTheSpanIntoView) {
    struct Case {
        int position, low, high, visible;
        int expected;
    };
    const Case cases[] = {
        {0, 10, 20, 100, 0},      // already in view
        {50, 10, 20, 100, 10},    // above: its start at the top
        {0, 150, 170, 100, 70},   // below: its end at the bottom
        {0, 150, 400, 100, 150},  // longer than the view: its start
        {200, 150, 400, 100, 150},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PositionShowing(c.position, c.low, c.high, c.visible), c.expected)
            << c.position << " " << c.low << ".." << c.high;
}

}  // namespace
