/*
 * Loads the libjpeg shared library at run time and looks up its decompression calls by name, so
 * that construction either fills every pointer or throws. The pointers lead into the loaded
 * library and must not be called once the object is destroyed.
 */
#include "jpeg_library.h"

#include <dlfcn.h>

#include <string>

#include "errors.h"

namespace {

// The shared library of the ABI the headers declare (JPEG_LIB_VERSION 62: libjpeg.so.62).
static_assert(JPEG_LIB_VERSION == 62, "the library name below is that of the version 6b ABI");
constexpr const char* kLibraryName = "libjpeg.so.62";

[[noreturn]] void Fail() {
    // Reading dlerror also clears it, so the text is fetched once and kept.
    const char* reason = dlerror();
    throw Exception(std::string("JPEG library: ") + (reason != nullptr ? reason : "not loaded"));
}

template <typename Function>
void Resolve(void* handle, const char* name, Function*& function) {
    void* address = dlsym(handle, name);
    if (address == nullptr) Fail();
    function = reinterpret_cast<Function*>(address);
}

}  // namespace

JpegLibrary::JpegLibrary() : handle_(dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) Fail();
    try {
        Resolve(handle_, "jpeg_std_error", std_error);
        // jpeg_create_decompress is a macro over this function, so this is the name the library
        // exports.
        Resolve(handle_, "jpeg_CreateDecompress", CreateDecompress);
        Resolve(handle_, "jpeg_mem_src", mem_src);
        Resolve(handle_, "jpeg_read_header", read_header);
        Resolve(handle_, "jpeg_start_decompress", start_decompress);
        Resolve(handle_, "jpeg_read_scanlines", read_scanlines);
        Resolve(handle_, "jpeg_finish_decompress", finish_decompress);
        Resolve(handle_, "jpeg_destroy_decompress", destroy_decompress);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // closed here.
        dlclose(handle_);
        throw;
    }
}

JpegLibrary::~JpegLibrary() { dlclose(handle_); }
