#pragma once
// libjpeg reports an error by calling error_exit, which must not return. Ours leaves
// the library's frames by longjmp to the setjmp of the function that started the call;
// that function releases the (de)compressor and only then, outside libjpeg, throws.
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared before it
#include <string>

#include <jpeglib.h>

struct JpegErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Fills `errorExit` and returns the error manager to put into cinfo.err: errors longjmp to
// errorExit.jump with errorExit.manager.msg_code set; warnings and trace messages are dropped.
jpeg_error_mgr* InstallJpegErrorExit(JpegErrorExit& errorExit);

// The text of the exception for a libjpeg error: "JPEG error #<msg_code>".
std::string JpegErrorMessage(int msgCode);
