// The window's description holds what the layout promises as a whole: its kinds,
// names, stacking, tab order, fonts and the content's extent.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "control_description.h"
#include "scrolling_rules.h"
#include "window_description.h"

namespace {

TEST(ControlDescriptionTest, HoldsFiftyTwoControlsOfFourKindsWithUniqueNames) {
    std::map<ControlKind, int> kinds;
    std::set<std::string> names;
    for (const ControlDescription& control : ControlDescriptions()) {
        ++kinds[control.kind];
        names.insert(control.name);
    }
    EXPECT_EQ(names.size(), 52u);
    EXPECT_EQ(kinds[ControlKind::Picture], 1);
    EXPECT_EQ(kinds[ControlKind::Label], 40);
    EXPECT_EQ(kinds[ControlKind::Edit], 9);
    EXPECT_EQ(kinds[ControlKind::Button], 2);
}

// The picture is made first and every label before any edit box or button, so that
// creation order stacks them as the window draws them.
TEST(ControlDescriptionTest, PictureComesFirstAndLabelsBeforeEditBoxesAndButtons) {
    const auto controls = ControlDescriptions();
    ASSERT_FALSE(controls.empty());
    EXPECT_EQ(std::string(controls.front().name), "Image1");
    const auto firstActive = std::find_if(controls.begin(), controls.end(), [](const ControlDescription& c) {
        return c.kind == ControlKind::Edit || c.kind == ControlKind::Button;
    });
    for (auto it = firstActive; it != controls.end(); ++it)
        EXPECT_TRUE(it->kind == ControlKind::Edit || it->kind == ControlKind::Button) << it->name;
    // Label23's exponent is made after Label21, whose text it is drawn over.
    const auto at = [&controls](const char* name) {
        return std::find_if(controls.begin(), controls.end(),
                            [name](const ControlDescription& c) { return std::string(c.name) == name; });
    };
    EXPECT_LT(at("Label21"), at("Label23"));
}

TEST(ControlDescriptionTest, TabOrderRunsThroughTheEditBoxesAndButtonsOnly) {
    std::vector<std::pair<int, std::string>> order;
    for (const ControlDescription& control : ControlDescriptions()) {
        const bool takesPart = control.kind == ControlKind::Edit || control.kind == ControlKind::Button;
        if (!takesPart) {
            EXPECT_EQ(control.tabIndex, kNoTab) << control.name;
            continue;
        }
        order.emplace_back(control.tabIndex, control.name);
    }
    std::sort(order.begin(), order.end());
    const std::vector<std::string> expected = {"Edit1", "Button1", "Edit3", "Edit6", "Button2", "Edit4",
                                               "Edit5", "Edit2",   "Edit7", "Edit8", "Edit9"};
    ASSERT_EQ(order.size(), expected.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(order[i].first, static_cast<int>(i));
        EXPECT_EQ(order[i].second, expected[i]);
    }
}

TEST(ControlDescriptionTest, EveryTextIsInArialTheEditBoxesAndButtonsAtThirteenPixels) {
    for (const ControlDescription& control : ControlDescriptions()) {
        SCOPED_TRACE(control.name);
        if (control.kind == ControlKind::Picture) {
            EXPECT_EQ(control.font.height, 0);
            EXPECT_EQ(std::string(control.caption), "");
            continue;
        }
        EXPECT_EQ(std::string(control.font.family), "Arial");
        if (control.kind != ControlKind::Label) EXPECT_EQ(control.font.height, 13);
        else EXPECT_GE(control.font.height, 16);
    }
}

// The picture decides the extent; of the rest, the farthest right edge is at 793
// (Label40) and the farthest bottom edge at 576 (Edit4 and the boxes of line four).
TEST(ControlDescriptionTest, ThePictureDecidesTheExtentOfTheContent) {
    std::vector<Rect> all;
    std::vector<Rect> others;
    for (const ControlDescription& control : ControlDescriptions()) {
        const Rect place{control.left, control.top, control.width, control.height};
        all.push_back(place);
        if (control.kind != ControlKind::Picture) others.push_back(place);
    }
    EXPECT_EQ(ContentExtent(all), (Size{797, 600}));
    EXPECT_EQ(ContentExtent(others), (Size{793, 576}));
}

// A 4-pixel frame on each side and a 19-pixel caption.
TEST(WindowDescriptionTest, ClientAreaIsTheOuterSizeLessTheUsualFrame) {
    EXPECT_EQ(kForm1Description.outerWidth - 2 * 4, kForm1Description.clientWidth);
    EXPECT_EQ(kForm1Description.outerHeight - 2 * 4 - 19, kForm1Description.clientHeight);
    // No scroll bar shows at the usual frame.
    EXPECT_EQ(ShownScrollBars({kForm1Description.clientWidth, kForm1Description.clientHeight}, {797, 600}, 17, 17),
              (ScrollBars{false, false}));
}

}  // namespace
