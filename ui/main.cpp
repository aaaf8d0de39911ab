// The program's entry: prepares the arithmetic and the regional settings, makes
// the application object and the exercise window, and runs until the window is
// closed. No argument, file or setting of its own is read; nothing is written.
#include "Unit1.h"
#include "application.h"
#include "decimal_separator.h"
#include "extended.h"
#include "show_state.h"

int main(int argc, char** argv) {
    ResetArithmeticEnvironment();
    ReadDecimalSeparator();
    TApplication application(argc, argv);
    application.CreateForm();
    application.ShowMainForm(StartupShowState());
    return application.Run();
}
