/*
 * Fills the steps of the start-up sequence with lambdas and hands them to RunStartup, whose result
 * becomes the exit code. The steps share one application pointer: openApplication sets it, and the
 * window, show and run steps dereference it, so they must run later. Failure messages go to
 * standard error.
 */
#include "program.h"

#include <cstdio>
#include <memory>
#include <string_view>

#include "Unit1.h"
#include "application.h"
#include "decimal_separator.h"
#include "display_opening.h"
#include "session_bus.h"
#include "startup_sequence.h"

namespace {

// The program file's name without its directory, for messages on standard error.
QByteArray ProgramName(int argc, char** argv) {
    const std::string_view path = argc > 0 && argv[0] != nullptr ? argv[0] : "planet-exercise";
    const std::size_t slash = path.find_last_of('/');
    // "/opt/bin/prog" gives "prog"; a path without a slash is kept whole.
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

int RunProgram(int argc, char** argv, ShowState showState, const std::function<void(TApplication&)>& beforeShow,
               const QByteArray& backgroundPicture) {
    const QByteArray programName = ProgramName(argc, argv);
    std::unique_ptr<TApplication> application;
    StartupSteps steps{
        .readSettings =
            [] {
                DisableUnannouncedSessionBus();
                ReadDecimalSeparator();
            },
        .openApplication =
            [&] {
                // Must precede the application's construction to catch Qt's messages; they are
                // passed on when this step returns.
                const DisplayOpening opening(programName);
                application = std::make_unique<TApplication>(argc, argv);
                opening.EndUnlessScreenUsable();
            },
        .createWindow = [&] { application->CreateForm(backgroundPicture); },
        .reportFailure =
            [&](const std::string& message) {
                std::fprintf(stderr, "%s: %s\n", programName.constData(), message.c_str());
                std::fflush(stderr);
            },
        .beforeShow = nullptr,
        .show = [&] { application->ShowMainForm(showState); },
        .run = [&] { return application->Run(); },
    };
    // Wrapped only when given: calling an empty std::function would throw.
    if (beforeShow) steps.beforeShow = [&] { beforeShow(*application); };
    return RunStartup(steps);
}
