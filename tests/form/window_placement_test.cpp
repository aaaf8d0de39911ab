// Where the window opens: its frame at the screen's density, kept within the
// work area of the monitor it opens on. The stored frame is 807 x 628 at
// (264, 270); each case's frame is worked out by hand from it.
#include <gtest/gtest.h>

#include "window_placement.h"

namespace {

TEST(WindowPlacement, TheFrameGrowsByTheWholeMultipleOfTheDensity) {
    const struct {
        int pixelsPerInch;
        Rect frame;
    } cases[] = {
        {96, {264, 270, 807, 628}},     {144, {264, 270, 807, 628}},    {192, {528, 540, 1614, 1256}},
        {480, {1320, 1350, 4035, 3140}}, {1000, {1320, 1350, 4035, 3140}},  // 1000 is taken as 480
    };
    for (const auto& c : cases) EXPECT_EQ(ScaledFrame(c.pixelsPerInch), c.frame) << c.pixelsPerInch;
}

TEST(WindowPlacement, TheFrameStaysWithinTheWorkAreaOfItsMonitor) {
    // Work areas: a screen less a task bar of 40 (or 80) pixels at its bottom.
    const Rect screen1280{0, 0, 1280, 984};
    const Rect laptop2560{0, 0, 2560, 1520};
    const Rect screen800{0, 0, 800, 560};
    const Rect wall5120{0, 0, 5120, 2800};
    const Rect right1920{1920, 0, 1920, 1040};  // a second monitor right of the first
    const Rect above{0, -1080, 1920, 1040};     // and one above it
    const struct {
        const char* name;
        int pixelsPerInch;
        Rect workArea;
        Rect placed;
    } cases[] = {
        // Fits where it is: nothing changes.
        {"96 on 1280 x 1024", 96, screen1280, {264, 270, 807, 628}},
        {"144 on 1280 x 1024", 144, screen1280, {264, 270, 807, 628}},
        {"192 on 5120 x 2880", 192, wall5120, {528, 540, 1614, 1256}},
        // Fits, but would leave it at the bottom: moved up (2560 x 1600 at 200 %).
        {"192 on 2560 x 1600", 192, laptop2560, {528, 264, 1614, 1256}},
        // Too tall, though narrow enough: at the top-left, cut to the height.
        {"480 on 5120 x 2880", 480, wall5120, {0, 0, 4035, 2800}},
        // Larger than the work area: at its top-left corner, cut to it.
        {"192 on 1280 x 1024", 192, screen1280, {0, 0, 1280, 984}},
        {"480 on 1280 x 1024", 480, screen1280, {0, 0, 1280, 984}},
        {"1000 on 1280 x 1024", 1000, screen1280, {0, 0, 1280, 984}},
        {"96 on 800 x 600", 96, screen800, {0, 0, 800, 560}},
        // Another monitor's work area: moved right into it, or up.
        {"96 on a monitor at the right", 96, right1920, {1920, 270, 807, 628}},
        {"96 on a monitor above", 96, above, {264, -668, 807, 628}},
        {"192 on a monitor at the right", 192, right1920, {1920, 0, 1614, 1040}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceFrameInWorkArea(ScaledFrame(c.pixelsPerInch), c.workArea), c.placed) << c.name;
}

TEST(WindowPlacement, AFrameThatFitsOnlyOneWayIsPlacedAtTheTopLeft) {
    EXPECT_EQ(PlaceFrameInWorkArea({300, 300, 500, 900}, {0, 0, 1000, 800}), (Rect{0, 0, 500, 800}));
    EXPECT_EQ(PlaceFrameInWorkArea({300, 300, 1200, 500}, {0, 0, 1000, 800}), (Rect{0, 0, 1000, 500}));
    // Exactly the work area's size: it fits.
    EXPECT_EQ(PlaceFrameInWorkArea({300, 300, 1000, 800}, {0, 0, 1000, 800}), (Rect{0, 0, 1000, 800}));
}

}  // namespace
