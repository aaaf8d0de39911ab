/*
 * Decodes a JPEG into one palette index per pixel, then copies libjpeg's colour map into the
 * picture's palette. DecodeJpegIndexed owns the picture and hands Decode a pointer to it through
 * Decoding. A libjpeg error comes back from Decode as a number and is thrown only after the
 * decompressor is destroyed.
 */
#include "jpeg_indexed_decoder.h"

#include "errors.h"
#include "jpeg_error_exit.h"

namespace {

struct Decoding {
    int colours;
    IndexedPicture* picture;
    // Set before the body is read; the sizes are known once the header is.
    void (*reserve)(IndexedPicture&, int width, int height);
};

void Reserve(IndexedPicture& picture, int width, int height) {
    picture.width = width;
    picture.height = height;
    picture.indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

// Runs libjpeg; returns 0, or the msg_code of the error that stopped it. No C++
// object with a destructor lives in this frame, so the longjmp skips nothing.
int Decode(const std::uint8_t* data, std::size_t size, const Decoding& decoding) {
    jpeg_decompress_struct cinfo{};
    JpegErrorExit errorExit;
    cinfo.err = InstallJpegErrorExit(errorExit);
    if (setjmp(errorExit.jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return errorExit.manager.msg_code;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // These settings must stand between the two calls: jpeg_read_header resets them to defaults,
    // and jpeg_start_decompress acts on them.
    cinfo.out_color_space = JCS_RGB;
    cinfo.do_fancy_upsampling = TRUE;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.quantize_colors = TRUE;
    cinfo.desired_number_of_colors = decoding.colours;
    jpeg_start_decompress(&cinfo);
    IndexedPicture& picture = *decoding.picture;
    // libjpeg writes its rows straight into indices, so the vector needs its full size before the
    // loop.
    decoding.reserve(picture, static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = picture.indices.data() + std::size_t{cinfo.output_scanline} * cinfo.output_width;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    // The colour map lies in libjpeg's image memory, which jpeg_finish_decompress releases, so it
    // is copied out first.
    for (int i = 0; i < cinfo.actual_number_of_colors; ++i) {
        // With one output component the colour map has a single row, whose value serves for all
        // three channels: 0x80 becomes 0x808080.
        const bool grey = cinfo.out_color_components == 1;
        const std::uint32_t r = cinfo.colormap[0][i];
        const std::uint32_t g = grey ? r : cinfo.colormap[1][i];
        const std::uint32_t b = grey ? r : cinfo.colormap[2][i];
        picture.palette.push_back(r << 16 | g << 8 | b);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return 0;
}

}  // namespace

IndexedPicture DecodeJpegIndexed(std::span<const std::uint8_t> data, int colours) {
    IndexedPicture picture;
    const int code = Decode(data.data(), data.size(), {colours, &picture, &Reserve});
    if (code != 0) throw Exception(JpegErrorMessage(code));
    return picture;
}
