// The program's entry. No argument, file or setting of its own is read; nothing
// is written.
#include "program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv, StartupShowState()); }
