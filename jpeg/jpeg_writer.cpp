#include "jpeg_writer.h"

#include <cstdlib>

#include "errors.h"
#include "jpeg_error_exit.h"

namespace {

struct JpegSource {
    const Bitmap24* image;
    int quality;
    std::span<const std::uint8_t> exif;
};

void Compress(j_compress_ptr cinfo, const JpegSource& source) {
    const Bitmap24& image = *source.image;
    cinfo->image_width = static_cast<JDIMENSION>(image.Width());
    cinfo->image_height = static_cast<JDIMENSION>(image.Height());
    cinfo->input_components = 3;
    cinfo->in_color_space = image.Order() == ChannelOrder::Rgb ? JCS_RGB : JCS_EXT_BGR;
    jpeg_set_defaults(cinfo);  // YCbCr, 2x2 / 1x1 / 1x1 sampling, JFIF 1.01 header
    jpeg_set_quality(cinfo, source.quality, TRUE);
    cinfo->optimize_coding = TRUE;
    cinfo->dct_method = JDCT_ISLOW;
    cinfo->write_JFIF_header = TRUE;
    cinfo->JFIF_major_version = 1;
    cinfo->JFIF_minor_version = 1;
    cinfo->density_unit = 1;  // dots per inch
    cinfo->X_density = 96;
    cinfo->Y_density = 96;
    jpeg_start_compress(cinfo, TRUE);
    if (!source.exif.empty()) {
        jpeg_write_marker(cinfo, JPEG_APP0 + 1, source.exif.data(), static_cast<unsigned int>(source.exif.size()));
    }
    while (cinfo->next_scanline < cinfo->image_height) {
        // libjpeg only reads the row, its API just lacks the const.
        auto* row = const_cast<JSAMPLE*>(image.Row(static_cast<int>(cinfo->next_scanline)));
        jpeg_write_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_compress(cinfo);
}

// Returns 0 or the msg_code of the libjpeg error that stopped the compression; *output
// is libjpeg's malloc'd buffer (may be set even on an error). No C++ object with a
// destructor lives in this frame, so the longjmp out of libjpeg skips nothing.
int RunCompressor(const JpegSource& source, unsigned char** output, unsigned long* outputSize) {
    jpeg_compress_struct cinfo{};
    JpegErrorExit errorExit;
    cinfo.err = InstallJpegErrorExit(errorExit);
    if (setjmp(errorExit.jump) != 0) {
        jpeg_destroy_compress(&cinfo);
        return errorExit.manager.msg_code;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, output, outputSize);
    Compress(&cinfo, source);
    jpeg_destroy_compress(&cinfo);
    return 0;
}

}  // namespace

std::vector<std::uint8_t> EncodeBaselineJpeg(const Bitmap24& image, int quality,
                                             std::span<const std::uint8_t> exifSegment) {
    const JpegSource source{&image, quality, exifSegment};
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    const int code = RunCompressor(source, &output, &outputSize);
    std::vector<std::uint8_t> bytes;
    if (code == 0) {
        bytes.assign(output, output + outputSize);
    }
    std::free(output);
    if (code != 0) {
        throw Exception(JpegErrorMessage(code));
    }
    return bytes;
}
