// The program started on a picture whose header cannot be read: no window, the
// reason in a message box, and the exit code that every front end gives then.
#include <cstdio>
#include <string>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <jerror.h>

#include "expected_behaviour.h"
#include "run_program.h"
#include "system_calls.h"
#include "window_fixture.h"
#include "wide_text.h"

namespace {

struct SeenBox {
    std::wstring caption;
    std::wstring text;
    bool windowShown = false;
};

// The longest text of the box's static controls: its message.
BOOL CALLBACK LongestStatic(HWND control, LPARAM longest) {
    wchar_t name[16] = {};
    GetClassNameW(control, name, 16);
    auto& text = *reinterpret_cast<std::wstring*>(longest);
    if (lstrcmpiW(name, L"Static") == 0 && WindowText(control).size() > text.size()) text = WindowText(control);
    return TRUE;
}

// Sets *shown when window is a visible exercise window.
BOOL CALLBACK VisibleForm(HWND window, LPARAM shown) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (lstrcmpW(name, L"TForm1") == 0 && IsWindowVisible(window)) *reinterpret_cast<bool*>(shown) = true;
    return TRUE;
}

TEST(StartFailure, AnUnreadablePictureIsToldInAMessageBoxAndEndsWithExitCodeOne) {
    const std::span<const std::uint8_t> shipped = BackgroundPictureResource();
    ASSERT_GT(shipped.size(), 2u);
    std::vector<std::uint8_t> broken(shipped.begin(), shipped.end());
    broken[kUnreadablePictureByte] = 0;

    const DWORD thread = GetCurrentThreadId();
    SeenBox seen;
    int exitCode = -1;
    const bool found = CloseMessageBoxWhile([&] { exitCode = RunProgram(ShowState::Normal, {}, broken); },
                                            [&](HWND box) {
                                                seen.caption = WindowText(box);
                                                EnumChildWindows(box, &LongestStatic,
                                                                 reinterpret_cast<LPARAM>(&seen.text));
                                                EnumThreadWindows(thread, &VisibleForm,
                                                                  reinterpret_cast<LPARAM>(&seen.windowShown));
                                            });
    ASSERT_TRUE(found) << "no message box";
    EXPECT_EQ(exitCode, kUnreadablePictureExitCode);
    EXPECT_EQ(Utf8(seen.text), "JPEG error #" + std::to_string(JERR_NO_SOI) + ".");
    EXPECT_EQ(Utf8(seen.caption), "planet-exercise-window-tests");
    EXPECT_FALSE(seen.windowShown);
}

}  // namespace
