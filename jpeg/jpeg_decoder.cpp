#include "jpeg_decoder.h"

#include "errors.h"
#include "jpeg_error_exit.h"
#include "jpeg_indexed_decoder.h"
#include "pixel_stretch.h"
// jerror.h defines the JERR_ codes as an enum when included on its own.
#include <jerror.h>

namespace {

// The largest picture taken: 16,384 pixels a side and 64 million pixels in all,
// 256 MB when held at 4 bytes a pixel.
constexpr JDIMENSION kLargestSide = 16384;
constexpr std::uint64_t kLargestPixelCount = 64'000'000;
// libjpeg's own memory for the largest picture: a progressive one keeps every DCT
// coefficient of its three components, 2 bytes each, one per pixel at full
// sampling (3 x 2 x 64 million bytes), and a few rows of work buffers on top.
constexpr long kLibraryMemoryLimit = 3L * 2 * static_cast<long>(kLargestPixelCount) + (16L << 20);

// Stops a picture beyond the largest taken with libjpeg's own error for a picture
// too big, before anything is reserved for it.
void RefuseTooBig(j_decompress_ptr cinfo) {
    const std::uint64_t pixels = std::uint64_t{cinfo->image_width} * cinfo->image_height;
    if (cinfo->image_width > kLargestSide || cinfo->image_height > kLargestSide || pixels > kLargestPixelCount) {
        ERREXIT1(cinfo, JERR_IMAGE_TOO_BIG, kLargestSide);
    }
}

using DecompressStep = void (*)(j_decompress_ptr cinfo, void* context);

void TakeHeader(j_decompress_ptr cinfo, void* context) {
    auto* header = static_cast<JpegHeader*>(context);
    header->width = static_cast<int>(cinfo->image_width);
    header->height = static_cast<int>(cinfo->image_height);
    header->components = cinfo->num_components;
    header->grayscale = cinfo->jpeg_color_space == JCS_GRAYSCALE;
    header->progressive = cinfo->progressive_mode != 0;
}

struct RowsRequest {
    ChannelOrder order;
    const JpegRowSink* sink;
};

void DecodeBody(j_decompress_ptr cinfo, void* context) {
    const auto& request = *static_cast<const RowsRequest*>(context);
    const JpegRowSink& sink = *request.sink;
    cinfo->out_color_space = request.order == ChannelOrder::Rgb ? JCS_EXT_RGB : JCS_EXT_BGR;
    cinfo->do_fancy_upsampling = TRUE;
    cinfo->dct_method = JDCT_ISLOW;
    jpeg_start_decompress(cinfo);
    JSAMPLE* row = static_cast<JSAMPLE*>((*cinfo->mem->alloc_small)(
        reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, 3 * std::size_t{cinfo->output_width}));
    while (cinfo->output_scanline < cinfo->output_height) {
        const auto y = static_cast<int>(cinfo->output_scanline);
        jpeg_read_scanlines(cinfo, &row, 1);
        sink(y, row);
    }
    jpeg_finish_decompress(cinfo);
}

// For a palette display: the picture quantized to request.colours, into the
// indices and the palette made ready beforehand.
struct IndexedRequest {
    int colours;
    IndexedPicture* picture;
};

void DecodeIndexedBody(j_decompress_ptr cinfo, void* context) {
    const auto& request = *static_cast<const IndexedRequest*>(context);
    IndexedPicture& picture = *request.picture;
    cinfo->out_color_space = JCS_RGB;
    cinfo->do_fancy_upsampling = TRUE;
    cinfo->dct_method = JDCT_ISLOW;
    cinfo->quantize_colors = TRUE;
    cinfo->desired_number_of_colors = request.colours;
    jpeg_start_decompress(cinfo);
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = picture.indices.data() + std::size_t{cinfo->output_scanline} * cinfo->output_width;
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    const bool grey = cinfo->out_color_components == 1;
    for (int i = 0; i < cinfo->actual_number_of_colors; ++i) {
        const std::uint32_t red = cinfo->colormap[0][i];
        const std::uint32_t green = grey ? red : cinfo->colormap[1][i];
        const std::uint32_t blue = grey ? red : cinfo->colormap[2][i];
        picture.palette.push_back(red << 16 | green << 8 | blue);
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
    cinfo.mem->max_memory_to_use = kLibraryMemoryLimit;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    RefuseTooBig(&cinfo);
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

void DecodeJpegRows(std::span<const std::uint8_t> data, ChannelOrder order, JpegRowSink sink) {
    RowsRequest request{order, &sink};
    Run(data, DecodeBody, &request);
}

IndexedPicture DecodeJpegIndexed(std::span<const std::uint8_t> data, int colours) {
    const JpegHeader header = ReadJpegHeader(data);
    IndexedPicture picture;
    picture.width = header.width;
    picture.height = header.height;
    picture.indices.resize(static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height));
    // Room for the largest palette, so that nothing is allocated while libjpeg runs.
    picture.palette.reserve(256);
    IndexedRequest request{colours, &picture};
    Run(data, DecodeIndexedBody, &request);
    return picture;
}

Bitmap24 DecodeJpegStretched(std::span<const std::uint8_t> data, int width, int height, ChannelOrder order) {
    const JpegHeader header = ReadJpegHeader(data);
    Bitmap24 target = Bitmap24::Allocate(width, height, order);
    if (target.IsNull()) {
        throw Exception("Out of memory");
    }
    WholePixelStretch stretch(header.width, header.height, target);
    DecodeJpegRows(data, order, [&stretch](int y, const std::uint8_t* pixels) { stretch.TakeRow(y, pixels); });
    return target;
}
