// The program as it starts, to its first painted frame.
#include "application_object.h"
#include "first_paint.h"
#include "run_program.h"

int main() {
    return RunProgram(ShowState::Normal, [](TApplication& application) { ReportFirstPaint(application.Form1()->Handle()); });
}
