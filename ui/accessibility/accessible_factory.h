#pragma once
// The program's own accessibility interfaces for its control classes (TForm1,
// TImage, TLabel, TEdit); Qt's stay in use for the rest (buttons, scroll bars,
// the error box, menus).

// Makes Qt build them: once per process, before any interface is asked for.
void InstallAccessibleControls();
