#include "jpeg_decoder.h"

#include "errors.h"
#include "jpeg_error_exit.h"

namespace {

using DecompressStep = void (*)(j_decompress_ptr cinfo, void* context);

void TakeHeader(j_decompress_ptr cinfo, void* context) {
    auto* header = static_cast<JpegHeader*>(context);
    header->width = static_cast<int>(cinfo->image_width);
    header->height = static_cast<int>(cinfo->image_height);
    header->components = cinfo->num_components;
    header->grayscale = cinfo->jpeg_color_space == JCS_GRAYSCALE;
    header->progressive = cinfo->progressive_mode != 0;
}

void DecodeBody(j_decompress_ptr cinfo, void* context) {
    const auto& sink = *static_cast<const JpegRowSink*>(context);
    cinfo->out_color_space = JCS_EXT_BGRX;
    cinfo->do_fancy_upsampling = TRUE;
    cinfo->dct_method = JDCT_ISLOW;
    jpeg_start_decompress(cinfo);
    JSAMPLE* row = static_cast<JSAMPLE*>((*cinfo->mem->alloc_small)(
        reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, 4 * std::size_t{cinfo->output_width}));
    while (cinfo->output_scanline < cinfo->output_height) {
        const auto y = static_cast<int>(cinfo->output_scanline);
        jpeg_read_scanlines(cinfo, &row, 1);
        sink(y, row);
    }
    jpeg_finish_decompress(cinfo);
}

// Runs a decompressor over `data` up to its header, then `step`. Returns 0, or the
// msg_code of the libjpeg error that stopped it. No C++ object with a destructor lives
// in this frame, so the longjmp out of libjpeg skips nothing.
int RunDecompressor(const std::uint8_t* data, std::size_t size, DecompressStep step, void* context) {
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
    step(&cinfo, context);
    jpeg_destroy_decompress(&cinfo);
    return 0;
}

void Run(std::span<const std::uint8_t> data, DecompressStep step, void* context) {
    const int code = RunDecompressor(data.data(), data.size(), step, context);
    if (code != 0) {
        throw Exception(JpegErrorMessage(code));
    }
}

}  // namespace

JpegHeader ReadJpegHeader(std::span<const std::uint8_t> data) {
    JpegHeader header;
    Run(data, TakeHeader, &header);
    return header;
}

void DecodeJpegBgrx(std::span<const std::uint8_t> data, JpegRowSink sink) {
    Run(data, DecodeBody, &sink);
}
