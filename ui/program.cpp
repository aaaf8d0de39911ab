#include "program.h"

#include "Unit1.h"
#include "application.h"
#include "decimal_separator.h"
#include "extended.h"
#include "show_state.h"

int RunProgram(int argc, char** argv, const std::function<void(TApplication&)>& beforeShow) {
    ResetArithmeticEnvironment();
    ReadDecimalSeparator();
    TApplication application(argc, argv);
    application.CreateForm();
    if (beforeShow) beforeShow(application);
    application.ShowMainForm(StartupShowState());
    return application.Run();
}
