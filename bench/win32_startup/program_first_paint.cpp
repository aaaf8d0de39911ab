// The program as it starts, to the end of its full first paint: Form1 and every
// edit box and button on it.
#include "application_object.h"
#include "first_paint.h"
#include "run_program.h"

int main() {
    return RunProgram(ShowState::Normal, [](TApplication& application) { ReportFullPaint(application.Form1()->Handle()); });
}
