// The background picture: its file format, the dividing lines and the formula where the
// window's labels expect them, the scene's features, the labels' readability over it,
// and the committed file being what the generator paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "asset_files.h"
#include "embedded_assets.h"
#include "picture_test_support.h"

#include "TJPEGImage.h"

namespace {

constexpr QRgb kDividerBlue = qRgb(106, 147, 255);

// The line's middle keeps its colour.
bool IsDividerMiddle(QRgb c) { return ChannelDistance(c, kDividerBlue) <= 40; }

struct Divider {
    const char* name;
    bool vertical;
    int at;     // x of a vertical line, y of a horizontal one
    int from;   // the other coordinate's range
    int to;
    int crossing;  // where another line crosses it (the width is not measured there)
};

// Picture coordinates, as the window's layout needs them.
std::ostream& operator<<(std::ostream& out, const Divider& d) { return out << d.name; }

const Divider kDividers[] = {
    {"ColumnDivider", true, 354, 47, 404, 262},
    {"GivenDivider", false, 262, 22, 355, 354},
    {"SolutionDivider", false, 402, 22, 638, 354},
};

QRgb At(const QImage& image, bool vertical, int at, int along) {
    return vertical ? image.pixel(at, along) : image.pixel(along, at);
}

}  // namespace

TEST(BackgroundPicture, FileIsBaselineJfif96DpiWithExifAnd2x2Luminance) {
    const QByteArray jpeg = BackgroundPictureData();
    ASSERT_GT(jpeg.size(), 1000);
    EXPECT_EQ(ByteAt(jpeg, 0), 0xFF);
    EXPECT_EQ(ByteAt(jpeg, 1), 0xD8);

    const qsizetype app0 = FindSegment(jpeg, 0xE0);
    ASSERT_EQ(app0, 2);  // JFIF comes first
    EXPECT_EQ(jpeg.mid(app0 + 4, 5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(ByteAt(jpeg, app0 + 9), 1);    // version 1.01
    EXPECT_EQ(ByteAt(jpeg, app0 + 10), 1);
    EXPECT_EQ(ByteAt(jpeg, app0 + 11), 1);   // dots per inch
    EXPECT_EQ(ByteAt(jpeg, app0 + 12) << 8 | ByteAt(jpeg, app0 + 13), 96);
    EXPECT_EQ(ByteAt(jpeg, app0 + 14) << 8 | ByteAt(jpeg, app0 + 15), 96);

    const qsizetype app1 = FindSegment(jpeg, 0xE1);
    ASSERT_GT(app1, 0);
    EXPECT_EQ(jpeg.mid(app1 + 4, 6), QByteArray("Exif\0\0", 6));

    EXPECT_EQ(FindSegment(jpeg, 0xC2), -1);  // not progressive
    const qsizetype sof = FindSegment(jpeg, 0xC0);
    ASSERT_GT(sof, 0);
    EXPECT_EQ(ByteAt(jpeg, sof + 4), 8);
    EXPECT_EQ(ByteAt(jpeg, sof + 5) << 8 | ByteAt(jpeg, sof + 6), 600);
    EXPECT_EQ(ByteAt(jpeg, sof + 7) << 8 | ByteAt(jpeg, sof + 8), 799);
    ASSERT_EQ(ByteAt(jpeg, sof + 9), 3);
    EXPECT_EQ(ByteAt(jpeg, sof + 11), 0x22);  // Y 2 x 2
    EXPECT_EQ(ByteAt(jpeg, sof + 14), 0x11);  // Cb 1 x 1
    EXPECT_EQ(ByteAt(jpeg, sof + 17), 0x11);  // Cr 1 x 1
}

class DividerLine : public testing::TestWithParam<Divider> {};

// Along the whole line the middle is light blue, the line is 2 or 3 pixels wide, and
// the picture 3 pixels beside it is not light blue.
TEST_P(DividerLine, IsLightBlueAndTwoToThreePixelsWide) {
    const QImage picture = DecodedBackground();
    const Divider& d = GetParam();
    for (int along = d.from + 2; along <= d.to - 2; along += 3) {
        EXPECT_TRUE(IsDividerMiddle(At(picture, d.vertical, d.at, along))) << "at " << along;
        if (std::abs(along - d.crossing) <= 5 || (d.vertical && along >= d.to - 5)) {
            continue;
        }
        int width = 0;
        for (int off = -3; off <= 3; ++off) {
            width += IsDividerBlue(At(picture, d.vertical, d.at + off, along)) ? 1 : 0;
        }
        EXPECT_GE(width, 2) << "at " << along;
        EXPECT_LE(width, 3) << "at " << along;
        EXPECT_FALSE(IsDividerBlue(At(picture, d.vertical, d.at - 4, along))) << "at " << along;
        EXPECT_FALSE(IsDividerBlue(At(picture, d.vertical, d.at + 4, along))) << "at " << along;
    }
    // It ends where it should: a few pixels past its end there is no line.
    EXPECT_FALSE(IsDividerBlue(At(picture, d.vertical, d.at, d.to + 6)));
    EXPECT_FALSE(IsDividerBlue(At(picture, d.vertical, d.at, d.from - 6)));
}

INSTANTIATE_TEST_SUITE_P(BackgroundPicture, DividerLine, testing::ValuesIn(kDividers),
                         [](const testing::TestParamInfo<Divider>& info) { return info.param.name; });

// The formula is green, fills its box from side to side and top to bottom, and nothing
// green lies in the gaps that separate it from the two texts of its line.
TEST(BackgroundPicture, FormulaIsGreenInsideItsBoxOnly) {
    const QImage picture = DecodedBackground();
    int green = 0;
    int left = 799;
    int right = 0;
    int top = 600;
    int bottom = 0;
    for (int y = 436; y < 486; ++y) {
        for (int x = 400; x < 540; ++x) {
            if (IsFormulaGreen(picture.pixel(x, y))) {
                ++green;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_GT(green, 120);
    EXPECT_GE(left, 424);
    EXPECT_LE(left, 434);
    EXPECT_GE(right, 505);
    EXPECT_LE(right, 515);
    EXPECT_GE(top, 440);
    EXPECT_LE(top, 447);
    EXPECT_GE(bottom, 473);
    EXPECT_LE(bottom, 480);
}

TEST(BackgroundPicture, SceneHasStarMoonPlanetHorizonAndGround) {
    const QImage p = DecodedBackground();
    const auto luminance = [&p](int x, int y) { return RelativeLuminance(p.pixel(x, y)); };
    // The star: white at its centre, its glow fading out.
    const QRgb star = p.pixel(160, 88);
    EXPECT_GT(std::min({qRed(star), qGreen(star), qBlue(star)}), 230);
    EXPECT_GT(luminance(166, 88), luminance(176, 88));
    EXPECT_LT(luminance(160, 120), 0.05);
    // The moon: lit on its left half, dark on its right, against dark sky.
    EXPECT_GT(luminance(387, 55), 0.3);
    EXPECT_LT(luminance(399, 55), 0.05);
    EXPECT_LT(luminance(393, 75), 0.05);
    // The planet: sky left of its limb, orange on its lit left part, dark on its right.
    EXPECT_LT(luminance(505, 343), 0.05);
    const QRgb lit = p.pixel(570, 270);
    EXPECT_GT(qRed(lit), 140);
    EXPECT_GT(qRed(lit), qGreen(lit) + 40);
    EXPECT_GT(qGreen(lit), qBlue(lit));
    EXPECT_LT(luminance(780, 300), 0.02);
    // The horizon band is bright across the whole width; the ground below is orange.
    for (int x = 5; x < 799; x += 40) {
        EXPECT_GT(luminance(x, 458), 0.75) << x;
    }
    const QRgb ground = p.pixel(400, 585);
    EXPECT_GT(qRed(ground), qGreen(ground) + 30);
    EXPECT_GT(qGreen(ground), qBlue(ground));
}

namespace {

struct LabelArea {
    const char* name;
    QRect rect;  // window coordinates, from the layout
    QRgb colour;
    double minimum;  // contrast the darkest (or lightest) 5 % of the area still gives
};

constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kLime = qRgb(0, 255, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);

// Green on black reaches only 4.1 : 1, so the green texts ask for 3 : 1, the light
// ones for 4.5 : 1. The areas leave the label's top and bottom two pixels (leading).
const LabelArea kLabelAreas[] = {
    {"Title", {48, 10, 703, 23}, kGreen, 3.0},
    {"Given", {16, 58, 55, 18}, kYellow, 4.5},
    {"OrbitRadius", {16, 98, 201, 14}, kLime, 4.5},
    {"PlanetRadius", {16, 130, 136, 14}, kLime, 4.5},
    {"Speed", {16, 162, 155, 14}, kLime, 4.5},
    {"Pi", {16, 202, 274, 14}, kLime, 4.5},
    {"Gravity", {16, 234, 287, 14}, kLime, 4.5},
    {"GravityExponent", {304, 226, 23, 14}, kLime, 4.5},
    {"Sought", {16, 274, 68, 20}, kYellow, 4.5},
    {"Mass", {16, 306, 152, 15}, kLime, 4.5},
    {"Volume", {16, 338, 138, 14}, kLime, 4.5},
    {"Density", {16, 370, 238, 14}, kLime, 4.5},
    {"Units", {312, 98, 25, 78}, kLime, 4.5},
    {"Result", {392, 82, 94, 18}, kYellow, 4.5},
    {"Verdict", {392, 114, 210, 18}, kLime, 4.5},  // wide enough for "Задача решена неверно!"
    {"HintMarker", {424, 146, 90, 15}, kLime, 4.5},
    {"Hint", {656, 82, 107, 18}, kYellow, 4.5},
    {"HintMass", {632, 122, 33, 18}, kLime, 4.5},
    {"HintMassUnit", {752, 122, 18, 14}, kLime, 4.5},
    {"HintVolume", {640, 162, 27, 26}, kLime, 4.5},
    {"HintVolumeUnit", {752, 162, 25, 24}, kLime, 4.5},
    {"HintDensity", {640, 210, 28, 18}, kLime, 4.5},
    {"HintDensityUnit", {752, 194, 41, 30}, kLime, 4.5},
    {"Solution", {16, 414, 100, 20}, kYellow, 4.5},
    {"SolutionLine1Start", {16, 450, 407, 14}, kGreen, 3.0},
    {"SolutionLine1End", {528, 454, 225, 14}, kGreen, 3.0},
    {"SolutionLine2", {96, 474, 531, 22}, kGreen, 3.0},
    {"SolutionLine2End", {624, 474, 29, 22}, kGreen, 3.0},
    {"SolutionLine2Unit", {752, 474, 28, 22}, kGreen, 3.0},
    {"SolutionLine3", {16, 522, 653, 14}, kLime, 4.5},
    {"SolutionLine4", {16, 554, 146, 14}, kLime, 4.5},
    {"SolutionLine4End", {264, 554, 4, 14}, kLime, 4.5},
};

std::ostream& operator<<(std::ostream& out, const LabelArea& a) { return out << a.name; }

class LabelReadability : public testing::TestWithParam<LabelArea> {};

}  // namespace

TEST_P(LabelReadability, TextColourStandsOutFromThePicture) {
    const QImage drawn = BackgroundAsWindowDrawsIt();
    const LabelArea& area = GetParam();
    std::vector<double> contrasts;
    for (int y = area.rect.top(); y <= area.rect.bottom(); ++y) {
        for (int x = area.rect.left(); x <= area.rect.right(); ++x) {
            contrasts.push_back(ContrastRatio(drawn.pixel(x, y), area.colour));
        }
    }
    std::sort(contrasts.begin(), contrasts.end());
    const double low = contrasts[contrasts.size() / 20];
    EXPECT_GE(low, area.minimum) << "median " << contrasts[contrasts.size() / 2];
}

INSTANTIATE_TEST_SUITE_P(BackgroundPicture, LabelReadability, testing::ValuesIn(kLabelAreas),
                         [](const testing::TestParamInfo<LabelArea>& info) { return info.param.name; });

// The committed picture is what the generator paints now: regenerated and decoded, it
// matches the embedded one (a stale file after a change to the painting fails here).
TEST(BackgroundPicture, CommittedFileIsTheGeneratorsOutput) {
    TJPEGImage fresh;
    fresh.LoadFromMemory(BackgroundPictureFile());
    const QImage regenerated = fresh.Bitmap();
    const QImage committed = DecodedBackground();
    ASSERT_EQ(regenerated.size(), committed.size());
    int worst = 0;
    for (int y = 0; y < committed.height(); ++y) {
        for (int x = 0; x < committed.width(); ++x) {
            worst = std::max(worst, ChannelDistance(regenerated.pixel(x, y), committed.pixel(x, y)));
        }
    }
    EXPECT_LE(worst, 8);
}
