#pragma once
// libjpeg's decompression calls, taken from the shared library loaded for the time
// an object of JpegLibrary lives. The program decodes its picture once, so libjpeg's
// code is mapped only while it decodes, not for the whole run.
#include <cstdio>  // jpeglib.h needs FILE and size_t declared before it

#include <jpeglib.h>

class JpegLibrary {
public:
    // Loads the library the headers belong to. Throws Exception("JPEG library: <reason>")
    // when it or one of its calls cannot be found.
    JpegLibrary();
    ~JpegLibrary();
    JpegLibrary(const JpegLibrary&) = delete;
    JpegLibrary& operator=(const JpegLibrary&) = delete;

    // Each call has the type of the libjpeg function it stands for (decltype only
    // names the declaration; nothing is linked against the library).
    decltype(&jpeg_std_error) std_error = nullptr;
    decltype(&jpeg_CreateDecompress) CreateDecompress = nullptr;
    decltype(&jpeg_mem_src) mem_src = nullptr;
    decltype(&jpeg_read_header) read_header = nullptr;
    decltype(&jpeg_start_decompress) start_decompress = nullptr;
    decltype(&jpeg_read_scanlines) read_scanlines = nullptr;
    decltype(&jpeg_finish_decompress) finish_decompress = nullptr;
    decltype(&jpeg_destroy_decompress) destroy_decompress = nullptr;

private:
    void* handle_ = nullptr;
};
