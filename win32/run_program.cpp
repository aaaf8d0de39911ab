/*
 * Sets up the process, creates the form from the embedded picture, shows it and runs the message
 * loop. The arithmetic environment and the decimal separator are set before the application object
 * exists.
 */
#include "run_program.h"

#include <windows.h>

#include "accessibility.h"
#include "application_object.h"
#include "decimal_separator.h"
#include "extended.h"
#include "resource_ids.h"

std::span<const std::uint8_t> BackgroundPictureResource() {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(IDR_BACKGROUND_PICTURE), MAKEINTRESOURCEW(10));
    if (resource == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, resource);
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(loaded));
    // The bytes belong to the loaded module, so nothing is freed; a resource not found gives an
    // empty span.
    return {bytes, SizeofResource(module, resource)};
}

int RunProgram(ShowState showState, const std::function<void(TApplication&)>& beforeShow) {
    ResetArithmeticEnvironment();
    ReadDecimalSeparator();
    TApplication application;
    try {
        application.CreateForm(BackgroundPictureResource());
    } catch (...) {
        application.HandleException(std::current_exception());
        return 0;
    }
    // Declared after application, so it is destroyed before it.
    WindowAccessibility accessibility(*application.Form1());
    if (beforeShow) beforeShow(application);
    application.ShowMainForm(showState);
    return application.Run();
}
