// The program as it starts, to its first painted frame.
#include "application.h"
#include "first_paint.h"
#include "program.h"

int main() {
    return RunProgram(ShowState::Normal, [](TApplication& application) { ReportFirstPaint(application.Form1()->Handle()); });
}
