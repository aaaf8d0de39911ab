#include "exif_segment.h"

#include <cstdint>

namespace {

constexpr std::uint16_t kShort = 3;
constexpr std::uint16_t kRational = 5;

void Put16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

void Put32(QByteArray& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// One 12-byte directory entry: tag, type, count, value or offset.
void PutEntry(QByteArray& out, std::uint16_t tag, std::uint16_t type, std::uint32_t value) {
    Put16(out, tag);
    Put16(out, type);
    Put32(out, 1);
    if (type == kShort) {
        Put16(out, static_cast<std::uint16_t>(value));
        Put16(out, 0);
    } else {
        Put32(out, value);
    }
}

}  // namespace

QByteArray ExifSegment96Dpi() {
    constexpr std::uint16_t kEntries = 4;
    // Offsets count from the TIFF header: 8 for the header, then the directory
    // (2 + 12 per entry + 4 for the next-directory link), then the two rationals.
    constexpr std::uint32_t kDirectory = 8;
    constexpr std::uint32_t kXResolution = kDirectory + 2 + 12 * kEntries + 4;
    constexpr std::uint32_t kYResolution = kXResolution + 8;

    QByteArray out("Exif\0\0", 6);
    out.append("II", 2);
    Put16(out, 42);
    Put32(out, kDirectory);
    Put16(out, kEntries);
    PutEntry(out, 0x0112, kShort, 1);                  // orientation: top left
    PutEntry(out, 0x011A, kRational, kXResolution);    // x resolution
    PutEntry(out, 0x011B, kRational, kYResolution);    // y resolution
    PutEntry(out, 0x0128, kShort, 2);                  // resolution unit: inch
    Put32(out, 0);                                     // no further directory
    Put32(out, 96);
    Put32(out, 1);
    Put32(out, 96);
    Put32(out, 1);
    return out;
}
