/*
 * Turns libjpeg's fatal errors into a longjmp and drops its messages, leaving the caller a
 * msg_code that JpegErrorMessage makes into text.
 */
#include "jpeg_error_exit.h"

#include <cstdio>

namespace {

[[noreturn]] void LeaveLibrary(j_common_ptr cinfo) {
    // cinfo->err points at the manager, the first member of JpegErrorExit.
    auto* errorExit = reinterpret_cast<JpegErrorExit*>(cinfo->err);
    std::longjmp(errorExit->jump, 1);
}

void DropMessage(j_common_ptr, int) {}

void DropOutput(j_common_ptr) {}

}  // namespace

jpeg_error_mgr* InstallJpegErrorExit(JpegErrorExit& errorExit) {
    // jpeg_std_error fills in all the default handlers, so the overrides have to come after it.
    jpeg_error_mgr* manager = jpeg_std_error(&errorExit.manager);
    manager->error_exit = LeaveLibrary;
    manager->emit_message = DropMessage;
    manager->output_message = DropOutput;
    return manager;
}

std::string JpegErrorMessage(int msgCode) {
    char text[32];
    std::snprintf(text, sizeof text, "JPEG error #%d", msgCode);
    return text;
}
