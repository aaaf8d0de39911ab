#pragma once
// The identifiers of the program's resources (resources.rc).
#define IDI_APPLICATION_ICON 1
#define IDI_WINDOW_ICON 2
#define IDR_BACKGROUND_PICTURE 3
