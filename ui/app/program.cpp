#include "program.h"

#include "Unit1.h"
#include "application.h"
#include "decimal_separator.h"
#include "display_opening.h"
#include "extended.h"
#include "session_bus.h"

#include <memory>
#include <string_view>

namespace {

// The program file's name without its directory, for messages on standard error.
QByteArray ProgramName(int argc, char** argv) {
    const std::string_view path = argc > 0 && argv[0] != nullptr ? argv[0] : "planet-exercise";
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

int RunProgram(int argc, char** argv, ShowState showState,
               const std::function<void(TApplication&)>& beforeShow) {
    ResetArithmeticEnvironment();
    DisableUnannouncedSessionBus();
    ReadDecimalSeparator();
    std::unique_ptr<TApplication> application;
    {
        const DisplayOpening opening(ProgramName(argc, argv));
        application = std::make_unique<TApplication>(argc, argv);
        opening.EndUnlessScreenUsable();
    }
    // Without its window there is nothing to run: the error box says why.
    if (!application->TryCreateForm()) return 1;
    if (beforeShow) beforeShow(*application);
    application->ShowMainForm(showState);
    return application->Run();
}
