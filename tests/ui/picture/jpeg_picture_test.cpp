// TJPEGImage over libjpeg: the real picture's header, the decoding settings, and damaged
// copies of a small JPEG written the way the real picture is written.
#include <gtest/gtest.h>

#include <QPainter>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include <jpeglib.h>
// jerror.h defines the JERR_ codes as an enum when included on its own.
#include <jerror.h>

#include "TJPEGImage.h"
#include "bitmap_image.h"
#include "embedded_assets.h"
#include "errors.h"
#include "picture_test_support.h"
#include "pixel_stretch.h"

namespace {

std::string Expected(int code) { return "JPEG error #" + std::to_string(code); }

// The message of the Exception that `action` throws; "" when it throws none.
std::string ThrownMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

void DrawInto(TJPEGImage& picture, QImage& surface) {
    QPainter painter(&surface);
    picture.Draw(painter, surface.rect());
}

void SetByte(QByteArray& data, qsizetype offset, int value) { data[offset] = static_cast<char>(value); }

struct DamageCase {
    const char* name;
    std::function<QByteArray(QByteArray)> damage;
    int code;
};

// Segment offsets: SOF0 is FF C0, length, precision, height, width, count, then per
// component id, sampling, quantization table; SOS is FF DA, length, count, then per
// component id and the DC/AC Huffman table pair.
const DamageCase kHeaderDamage[] = {
    {"EmptyData", [](QByteArray) { return QByteArray(); }, JERR_INPUT_EMPTY},
    {"NoStartOfImage", [](QByteArray d) { SetByte(d, 1, 0x00); return d; }, JERR_NO_SOI},
    {"CutBeforeTheFrame", [](QByteArray d) { return d.left(FindSegment(d, 0xC0)); }, JERR_NO_IMAGE},
    {"ZeroHeight",
     [](QByteArray d) {
         const qsizetype sof = FindSegment(d, 0xC0);
         SetByte(d, sof + 5, 0);
         SetByte(d, sof + 6, 0);
         return d;
     },
     JERR_EMPTY_IMAGE},
    {"TwelveBitSamples", [](QByteArray d) { SetByte(d, FindSegment(d, 0xC0) + 4, 12); return d; },
     JERR_BAD_PRECISION},
};

const DamageCase kBodyDamage[] = {
    {"UndefinedHuffmanTable", WithUndefinedHuffmanTable, JERR_NO_HUFF_TABLE},
    {"UndefinedQuantizationTable",
     [](QByteArray d) { SetByte(d, FindSegment(d, 0xC0) + 12, 3); return d; },  // first component
     JERR_NO_QUANT_TABLE},
    {"SecondFrameInsideTheScan",
     [](QByteArray d) {
         const qsizetype at = ScanDataStart(d) + 40;
         SetByte(d, at, 0xFF);
         SetByte(d, at + 1, 0xC0);
         return d;
     },
     JERR_SOF_DUPLICATE},
};

// `jpeg` with the frame's declared size replaced; the body stays the small picture's.
QByteArray WithDeclaredSize(QByteArray jpeg, int width, int height) {
    const qsizetype sof = FindSegment(jpeg, 0xC0);
    SetByte(jpeg, sof + 5, height >> 8);
    SetByte(jpeg, sof + 6, height & 0xFF);
    SetByte(jpeg, sof + 7, width >> 8);
    SetByte(jpeg, sof + 8, width & 0xFF);
    return jpeg;
}

std::ostream& operator<<(std::ostream& out, const DamageCase& c) { return out << c.name; }

class HeaderDamage : public testing::TestWithParam<DamageCase> {};
class BodyDamage : public testing::TestWithParam<DamageCase> {};

std::string CaseName(const testing::TestParamInfo<DamageCase>& info) { return info.param.name; }

}  // namespace

TEST(JpegPicture, ReadsTheRealPicturesHeader) {
    TJPEGImage picture;
    picture.LoadFromMemory(BackgroundPictureData());
    EXPECT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width(), 799);
    EXPECT_EQ(picture.Height(), 600);
    EXPECT_FALSE(picture.Grayscale());
    EXPECT_FALSE(picture.ProgressiveEncoding());
}

// Held as a 24-bit bitmap: 3 bytes a pixel, each row padded to 4 bytes, 1.44 MB for
// the real picture where 32-bit pixels would take 1.92 MB.
TEST(JpegPicture, HoldsTheRealPictureAs24BitRgb) {
    const QImage bitmap = DecodedBackground();
    EXPECT_EQ(bitmap.size(), QSize(799, 600));
    EXPECT_EQ(bitmap.format(), QImage::Format_RGB888);
    EXPECT_EQ(bitmap.bytesPerLine(), 2400);
    EXPECT_EQ(bitmap.sizeInBytes(), 2400 * 600);
}

// The decoder's settings are libjpeg's accurate integer IDCT with fancy upsampling: the
// result equals a plain libjpeg decode with those settings and differs from the fast
// IDCT's and from plain replicating upsampling.
TEST(JpegPicture, DecodesWithAccurateIdctAndFancyUpsampling) {
    const QByteArray data = BackgroundPictureData();
    const auto reference = [&data](J_DCT_METHOD method, bool fancy) {
        jpeg_decompress_struct cinfo{};
        jpeg_error_mgr errors{};
        cinfo.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                     static_cast<unsigned long>(data.size()));
        jpeg_read_header(&cinfo, TRUE);
        cinfo.out_color_space = JCS_RGB;
        cinfo.dct_method = method;
        cinfo.do_fancy_upsampling = fancy ? TRUE : FALSE;
        jpeg_start_decompress(&cinfo);
        QImage image(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                     QImage::Format_RGB888);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        return image;
    };
    const QImage ours = DecodedBackground();
    EXPECT_EQ(ours, reference(JDCT_ISLOW, true));
    EXPECT_NE(ours, reference(JDCT_IFAST, true));
    EXPECT_NE(ours, reference(JDCT_ISLOW, false));
}

TEST(JpegPicture, SmallTestJpegDecodesCleanly) {
    TJPEGImage picture;
    picture.LoadFromMemory(SmallTestJpeg());
    QImage surface(48, 32, QImage::Format_RGB32);
    surface.fill(Qt::black);
    EXPECT_EQ(ThrownMessage([&] { DrawInto(picture, surface); }), "");
    EXPECT_GT(qRed(surface.pixel(15, 13)), 230);  // the pale square
}

TEST_P(HeaderDamage, FailsAtLoadWithTheLibrarysCode) {
    const QByteArray damaged = GetParam().damage(SmallTestJpeg());
    TJPEGImage picture;
    EXPECT_EQ(ThrownMessage([&] { picture.LoadFromMemory(damaged); }), Expected(GetParam().code));
    EXPECT_TRUE(picture.Empty());
}

INSTANTIATE_TEST_SUITE_P(JpegPicture, HeaderDamage, testing::ValuesIn(kHeaderDamage), CaseName);

TEST_P(BodyDamage, LoadsButFailsAtTheFirstDrawThenDrawsNothing) {
    const QByteArray damaged = GetParam().damage(SmallTestJpeg());
    TJPEGImage picture;
    ASSERT_EQ(ThrownMessage([&] { picture.LoadFromMemory(damaged); }), "");
    EXPECT_EQ(picture.Width(), 48);
    QImage surface(48, 32, QImage::Format_RGB32);
    surface.fill(kButtonFace);
    EXPECT_EQ(ThrownMessage([&] { DrawInto(picture, surface); }), Expected(GetParam().code));
    EXPECT_EQ(ThrownMessage([&] { DrawInto(picture, surface); }), "");
    EXPECT_EQ(surface.pixel(15, 13), kButtonFace);
}

INSTANTIATE_TEST_SUITE_P(JpegPicture, BodyDamage, testing::ValuesIn(kBodyDamage), CaseName);

// A body cut short only draws libjpeg's warning, which is ignored: the rows before the
// cut come out as in the whole picture.
TEST(JpegPicture, IgnoresTheWarningOfATruncatedBody) {
    const QByteArray whole = SmallTestJpeg();
    const QByteArray cut = whole.left(ScanDataStart(whole) + (whole.size() - ScanDataStart(whole)) / 2);
    TJPEGImage full;
    full.LoadFromMemory(whole);
    TJPEGImage truncated;
    truncated.LoadFromMemory(cut);
    QImage a(48, 32, QImage::Format_RGB32);
    QImage b(48, 32, QImage::Format_RGB32);
    DrawInto(full, a);
    EXPECT_EQ(ThrownMessage([&] { DrawInto(truncated, b); }), "");
    EXPECT_EQ(a.copy(0, 0, 48, 8), b.copy(0, 0, 48, 8));
    EXPECT_NE(a, b);
}

// A header that fails to load leaves the picture that was loaded before.
TEST(JpegPicture, KeepsThePreviousPictureWhenAHeaderFails) {
    TJPEGImage picture;
    picture.LoadFromMemory(BackgroundPictureData());
    QByteArray broken = SmallTestJpeg();
    SetByte(broken, 0, 0x00);
    EXPECT_EQ(ThrownMessage([&] { picture.LoadFromMemory(broken); }), Expected(JERR_NO_SOI));
    EXPECT_EQ(picture.Width(), 799);
    EXPECT_EQ(picture.Bitmap().size(), QSize(799, 600));
}

// A header may declare any size up to 65,500 a side; the picture takes 16,384 a side
// and 64 million pixels at most, and refuses more at load, before it reserves
// anything for the pixels.
TEST(JpegPicture, RefusesADeclaredSizeBeyondTheLargestTaken) {
    struct Size {
        int width;
        int height;
    };
    const Size refused[] = {{16385, 32}, {48, 16385}, {5213, 12277} /* 64,000,001 */, {64736, 52135}};
    for (const Size& size : refused) {
        TJPEGImage picture;
        EXPECT_EQ(ThrownMessage([&] { picture.LoadFromMemory(WithDeclaredSize(SmallTestJpeg(), size.width, size.height)); }),
                  Expected(JERR_IMAGE_TOO_BIG))
            << size.width << " x " << size.height;
        EXPECT_TRUE(picture.Empty());
    }
    const Size taken[] = {{16384, 32}, {48, 16384}, {16000, 4000} /* 64,000,000 */};
    for (const Size& size : taken) {
        TJPEGImage picture;
        EXPECT_EQ(ThrownMessage([&] { picture.LoadFromMemory(WithDeclaredSize(SmallTestJpeg(), size.width, size.height)); }), "")
            << size.width << " x " << size.height;
        EXPECT_EQ(picture.Width(), size.width);
        EXPECT_EQ(picture.Height(), size.height);
    }
}

// Pictures at the side's bound decode; the body beyond the small picture's data is
// libjpeg's filler after its ignored warning.
TEST(JpegPicture, DecodesAPictureAtTheLargestSide) {
    for (const auto& [width, height] : {std::pair{16384, 16}, std::pair{16, 16384}}) {
        TJPEGImage picture;
        picture.LoadFromMemory(WithDeclaredSize(SmallTestJpeg(), width, height));
        EXPECT_EQ(ThrownMessage([&] { picture.Bitmap(); }), "") << width << " x " << height;
        EXPECT_EQ(picture.Bitmap().size(), QSize(width, height));
    }
}

// The first draw decodes straight into the picture stretched to the drawn size, which is
// held: the same whole-pixel stretch of the plain decode, and later draws of that size
// draw the held image, widened to the surface's 32 bits unchanged, without decoding
// again.
TEST(JpegPicture, HoldsThePictureStretchedAtItsFirstDrawForLaterDraws) {
    TJPEGImage picture;
    picture.LoadFromMemory(BackgroundPictureData());
    QImage surface(797, 600, QImage::Format_RGB32);
    DrawInto(picture, surface);
    const QImage& held = picture.Bitmap(QSize(797, 600));
    const uchar* heldPixels = held.constBits();
    const QImage stretched = ImageOf(StretchByWholePixels(DecodedBackgroundBitmap(), 797, 600));
    EXPECT_EQ(held, stretched);
    EXPECT_EQ(surface, stretched.convertToFormat(QImage::Format_RGB32));
    surface.fill(Qt::black);
    DrawInto(picture, surface);
    EXPECT_EQ(picture.Bitmap(QSize(797, 600)).constBits(), heldPixels);
    EXPECT_EQ(surface, stretched.convertToFormat(QImage::Format_RGB32));
}

// The real picture drawn as the window draws it: every column is one of the picture's
// columns unblended, and the strip beyond 797 x 600 keeps the window's colour.
TEST(JpegPicture, RealPictureFillsExactly797By600Opaque) {
    const QImage source = DecodedBackground();
    const QImage drawn = BackgroundAsWindowDrawsIt();
    for (int y = 0; y < 600; ++y) {
        EXPECT_EQ(drawn.pixel(797, y), kButtonFace);
        EXPECT_EQ(drawn.pixel(798, y), kButtonFace);
    }
    for (int x = 0; x < 799; ++x) {
        EXPECT_EQ(drawn.pixel(x, 600), kButtonFace);
    }
    int source_x = 0;
    for (int x = 0; x < 797; ++x) {
        // The column matches the next unused source column or the one after it.
        const auto same = [&](int sx) {
            for (int y = 0; y < 600; ++y) {
                if (drawn.pixel(x, y) != (source.pixel(sx, y) | 0xFF000000)) {
                    return false;
                }
            }
            return true;
        };
        if (same(source_x)) {
            ++source_x;
        } else if (source_x + 1 < 799 && same(source_x + 1)) {
            source_x += 2;
        } else {
            FAIL() << "column " << x << " is none of the picture's columns";
        }
    }
    EXPECT_EQ(source_x, 799);
}
