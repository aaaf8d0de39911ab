#include "program.h"

#include "Unit1.h"
#include "application.h"
#include "decimal_separator.h"
#include "extended.h"

int RunProgram(int argc, char** argv, ShowState showState,
               const std::function<void(TApplication&)>& beforeShow) {
    ResetArithmeticEnvironment();
    ReadDecimalSeparator();
    TApplication application(argc, argv);
    // Without its window there is nothing to run: the error box says why.
    if (!application.TryCreateForm()) return 1;
    if (beforeShow) beforeShow(application);
    application.ShowMainForm(showState);
    return application.Run();
}
