#pragma once
// Shared helpers of the picture tests: JPEG markers, colours and contrast.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>

#include "bitmap24.h"

// The byte at `i` of `data`, 0 to 255.
int ByteAt(const QByteArray& data, qsizetype i);

// The dividing lines' light blue, as it comes out of the JPEG: the lines' middle keeps
// about RGB (106, 147, 255), their edges are blurred by the shared chroma but still blue.
bool IsDividerBlue(QRgb colour);

// The formula's green as it comes out of the JPEG on the bright horizon: green well above
// red and blue, darker than the haze.
bool IsFormulaGreen(QRgb colour);

// Offset of the first marker 0xFF `code` at or after `from`, walking the marker segments
// up to the first scan (and the scan's own start); -1 when there is none.
qsizetype FindSegment(const QByteArray& jpeg, int code);

// The length field of the segment at `offset` (the bytes after the marker, length included).
int SegmentLength(const QByteArray& jpeg, qsizetype offset);

// Offset of the first byte of entropy-coded data (after the start-of-scan segment).
qsizetype ScanDataStart(const QByteArray& jpeg);

// A small JPEG written the way the background picture is written.
QByteArray SmallTestJpeg();

// `jpeg` with its scan's second component pointing at Huffman tables 3, which no JPEG
// of ours defines: the header reads, the body fails with JERR_NO_HUFF_TABLE.
QByteArray WithUndefinedHuffmanTable(QByteArray jpeg);

// The embedded background picture decoded by TJPEGImage, at its own 799 x 600.
QImage DecodedBackground();
// The same decoded by the JPEG library into a plain bitmap (red, green, blue).
Bitmap24 DecodedBackgroundBitmap();

// The embedded background picture drawn the way the window draws it: into a 799 x 601
// surface of the button-face colour, stretched into (0, 0, 797, 600).
QImage BackgroundAsWindowDrawsIt();
constexpr QRgb kButtonFace = 0xFFEFEFEF;

// WCAG contrast ratio of two colours: (lighter + 0.05) / (darker + 0.05) of relative luminance.
double ContrastRatio(QRgb a, QRgb b);

// Relative luminance (0 to 1) of an sRGB colour.
double RelativeLuminance(QRgb colour);

// Largest channel difference between two colours.
int ChannelDistance(QRgb a, QRgb b);
