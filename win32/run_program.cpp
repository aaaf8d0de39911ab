/*
 * Hands the start-up sequence its steps as callbacks and returns the sequence's result. The steps
 * share two locals, the application and its accessibility bridge, which start empty and are filled
 * as the steps run, so the application must be opened before the window is created.
 */
#include "run_program.h"

#include <windows.h>

#include <optional>

#include "accessibility.h"
#include "application_object.h"
#include "decimal_separator.h"
#include "resource_ids.h"
#include "startup_sequence.h"

std::span<const std::uint8_t> BackgroundPictureResource() {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(IDR_BACKGROUND_PICTURE), RT_RCDATA);
    if (resource == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, resource);
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(loaded));
    if (bytes == nullptr) return {};
    // The span points into the module's own resource data, which needs no freeing and lasts as
    // long as the module is loaded.
    return {bytes, SizeofResource(module, resource)};
}

int RunProgram(ShowState showState, const std::function<void(TApplication&)>& beforeShow,
               std::span<const std::uint8_t> picture) {
    std::optional<TApplication> application;
    // Goes before the application, which owns the window it speaks for.
    std::optional<WindowAccessibility> accessibility;
    StartupSteps steps{
        .readSettings = [] { ReadDecimalSeparator(); },
        .openApplication = [&] { application.emplace(); },
        .createWindow =
            [&] {
                application->CreateForm(picture);
                accessibility.emplace(*application->Form1());
            },
        .reportFailure =
            [&](const std::string& message) {
                // While the optional is empty, as it is after a constructor that threw, there is
                // no object to call, so the static function shows the message.
                if (application) application->ShowStartFailure(message);
                else TApplication::ShowStartFailureAlone(message);
            },
        .beforeShow = nullptr,
        .show = [&] { application->ShowMainForm(showState); },
        .run = [&] { return application->Run(); },
    };
    if (beforeShow) steps.beforeShow = [&] { beforeShow(*application); };
    return RunStartup(steps);
}
