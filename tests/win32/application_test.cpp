// The application object: its hidden window with the title and the icon, its
// system menu, the settings-change broadcast and "TaskbarCreated", the show
// states, and the end of the loop with exit code 0.
#include <algorithm>
#include <set>
#include <string>

#include "decimal_separator.h"
#include "resource_ids.h"
#include "run_program.h"
#include "text_services.h"
#include "window_fixture.h"

namespace {

// Drives a live application object and its main form through window messages, posted closes and
// keyboard input, and checks the outcome with Win32 queries on both window handles. Tests derived
// from WindowTest take the two windows from that fixture, while the show-state tests build their
// own TApplication because they choose the state of the first showing. Tests that end the loop
// queue the close before they call Run, which returns once the loop has ended. The remaining tests
// need no window: they read resources of the running executable in place and check the title and
// lower-casing functions.
class ApplicationTest : public WindowTest {};

TEST_F(ApplicationTest, ApplicationWindowCarriesTheTitleAndIconAndOwnsForm1) {
    wchar_t text[64] = {};
    GetWindowTextW(App().Handle(), text, 64);
    EXPECT_EQ(Narrow(text), "planet-exercise-window-tests");
    EXPECT_EQ(App().Title(), text);
    EXPECT_NE(SendMessageW(App().Handle(), WM_GETICON, ICON_BIG, 0), 0);
    RECT rect;
    GetWindowRect(App().Handle(), &rect);
    EXPECT_EQ(rect.right - rect.left, 0);
    EXPECT_EQ(rect.bottom - rect.top, 0);
    // Windows hides owned windows when their owner is minimized, so this link bears on the
    // minimize test below.
    EXPECT_EQ(GetWindow(Form().Handle(), GW_OWNER), App().Handle());
    EXPECT_EQ(GetWindow(App().Handle(), GW_OWNER), nullptr);
}

// Each window answers the shell's request for either icon with its own
// resource's image at the system's size for that kind, the same one each time.
TEST_F(ApplicationTest, BothWindowsGiveEachIconKindAtTheSystemSize) {
    struct Case {
        const char* window;
        HWND handle;
        WPARAM kind;
        int side;
    };
    const Case cases[] = {
        {"the application window", App().Handle(), ICON_BIG, GetSystemMetrics(SM_CXICON)},
        {"the application window", App().Handle(), ICON_SMALL, GetSystemMetrics(SM_CXSMICON)},
        {"the application window", App().Handle(), ICON_SMALL2, GetSystemMetrics(SM_CXSMICON)},
        {"Form1", Form().Handle(), ICON_BIG, GetSystemMetrics(SM_CXICON)},
        {"Form1", Form().Handle(), ICON_SMALL, GetSystemMetrics(SM_CXSMICON)},
        {"Form1", Form().Handle(), ICON_SMALL2, GetSystemMetrics(SM_CXSMICON)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + ", kind " + std::to_string(c.kind));
        const auto icon = reinterpret_cast<HICON>(SendMessageW(c.handle, WM_GETICON, c.kind, 0));
        ASSERT_NE(icon, nullptr);
        // Asking again must give the same handle, so repeated requests do not build up new icons.
        EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(c.handle, WM_GETICON, c.kind, 0)), icon);
        ICONINFO info{};
        // GetIconInfo creates copies of both bitmaps that belong to the caller; without the two
        // deletions below, each round would leak them.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour{};
        GetObjectW(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, c.side);
        EXPECT_EQ(colour.bmHeight, c.side);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    EXPECT_NE(SendMessageW(App().Handle(), WM_GETICON, ICON_BIG, 0), SendMessageW(Form().Handle(), WM_GETICON, ICON_BIG, 0));
}

TEST_F(ApplicationTest, TheTaskBarMenuHasNoMaximizeSizeOrMove) {
    // FALSE asks for the window's own menu with its changes; TRUE would put the default menu back.
    HMENU menu = GetSystemMenu(App().Handle(), FALSE);
    ASSERT_NE(menu, nullptr);
    // GetMenuState gives -1 for an item that does not exist, so a command that is merely greyed
    // would fail here.
    for (const UINT command : {SC_MAXIMIZE, SC_SIZE, SC_MOVE})
        EXPECT_EQ(GetMenuState(menu, command, MF_BYCOMMAND), static_cast<UINT>(-1)) << std::hex << command;
    EXPECT_NE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
}

TEST_F(ApplicationTest, SettingsChangeAndTaskbarCreatedRereadTheSeparator) {
    const std::string separator = DecimalSeparatorSetting;
    ASSERT_EQ(separator, ",");
    for (const UINT message : {static_cast<UINT>(WM_SETTINGCHANGE), RegisterWindowMessageW(L"TaskbarCreated")}) {
        // A marker that no reread would produce here: the comma can come back only if the message
        // was acted on. It is set anew for each message, so the second cannot pass on the first
        // one's work.
        DecimalSeparatorSetting = "#";
        SendMessageW(App().Handle(), message, 0, 0);
        EXPECT_EQ(DecimalSeparatorSetting, separator) << message;
    }
    // Texts already in the window stay as they are.
    EXPECT_EQ(Narrow(Text("Edit1")), "0");
}

TEST_F(ApplicationTest, MinimizingTheWindowMinimizesTheApplicationAndRestoringBringsItBack) {
    SendMessageW(Form().Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitUntil(App(), [&] { return IsIconic(App().Handle()) && !IsWindowVisible(Form().Handle()); }));
    // The restore goes to the application window, because the form is hidden at this point.
    SendMessageW(App().Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(WaitUntil(App(), [&] { return !IsIconic(App().Handle()) && IsWindowVisible(Form().Handle()); }));
}

TEST_F(ApplicationTest, ClosingTheWindowEndsTheLoopWithExitCodeZero) {
    // Posted rather than sent, so that the close waits in the queue and is handled inside Run.
    PostMessageW(Form().Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(App().Run(), 0);
    EXPECT_FALSE(IsWindowVisible(Form().Handle()));
}

// Another program can post a quit to the thread; the loop goes on until the
// window itself is closed.
TEST_F(ApplicationTest, AQuitPostedWithoutClosingTheWindowDoesNotEndTheLoop) {
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 0, 0));
    // This takes the stray quit from the queue and must still report that the program goes on; the
    // real close below then has to end Run with 0.
    EXPECT_TRUE(App().ProcessMessages());
    EXPECT_TRUE(IsWindowVisible(Form().Handle()));
    PostMessageW(Form().Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(App().Run(), 0);
}

TEST_F(ApplicationTest, AltF4ClosesTheWindow) {
    // The order is Alt down, F4 down, F4 up, Alt up; zero flags mean a press. Alt has to be held
    // while F4 goes down, or the system would not treat it as the close shortcut.
    INPUT inputs[4]{};
    for (INPUT& input : inputs) input.type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = VK_MENU;
    inputs[1].ki.wVk = VK_F4;
    inputs[2].ki.wVk = VK_F4;
    inputs[2].ki.dwFlags = KEYEVENTF_KEYUP;
    inputs[3].ki.wVk = VK_MENU;
    inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(4, inputs, sizeof(INPUT));
    EXPECT_EQ(App().Run(), 0);
}

class ShowStateTest : public ::testing::Test {};

TEST_F(ShowStateTest, MaximizedFillsTheScreenAndKeepsTheControls) {
    TApplication application;
    application.CreateForm(BackgroundPictureResource(), 96);
    application.ShowMainForm(ShowState::Maximized);
    HWND form = application.Form1()->Handle();
    ASSERT_TRUE(WaitUntil(application, [&] { return IsZoomed(form) && IsWindowVisible(form); }));
    RECT rect;
    GetWindowRect(FindChild(*application.Form1(), "Edit1"), &rect);
    // Turns the screen rectangle into the form's client coordinates; a RECT is passed as its two
    // corner points. The expected 224 and 94 are Edit1's unscaled edges, so maximizing must not
    // move the controls.
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, 224);
    EXPECT_EQ(rect.top, 94);
}

TEST_F(ShowStateTest, MinimizedWithoutActivationShowsOnlyTheTaskBarButton) {
    TApplication application;
    application.CreateForm(BackgroundPictureResource(), 96);
    application.ShowMainForm(ShowState::MinimizedNoActivate);
    HWND form = application.Form1()->Handle();
    ASSERT_TRUE(WaitUntil(application, [&] { return IsIconic(application.Handle()) != FALSE; }));
    EXPECT_FALSE(IsWindowVisible(form));
    // The form has not been visible so far, so restoring must show it for the first time.
    SendMessageW(application.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(WaitUntil(application, [&] { return IsWindowVisible(form) != FALSE; }));
}

// The icon directory of a group-icon resource of the program file.
#pragma pack(push, 2)
struct IconDirectoryEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    WORD id;
};
// Two-byte packing makes the header 6 bytes and each entry 14, as stored in the resource. Default
// alignment would start the entries at offset 8 and pad each to 16, so the fields would be read
// from the wrong places.
struct IconDirectory {
    WORD reserved;
    WORD type;
    WORD count;
    // The resource holds count entries one after another; the 1 is only the declared length.
    IconDirectoryEntry entries[1];
};
#pragma pack(pop)

// Returns a pointer into the loaded module, which the caller must not free, or null when there is
// no group icon with this id. 14 is the resource type number of icon groups.
const IconDirectory* IconGroup(int id) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(14));
    return resource == nullptr ? nullptr : static_cast<const IconDirectory*>(LockResource(LoadResource(module, resource)));
}

TEST(IconResourceTest, TheWindowIconHasSixImagesAndTheApplicationIconOneOf32PixelsIn16Colours) {
    const IconDirectory* window = IconGroup(IDI_WINDOW_ICON);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->count, 6);
    std::set<int> sides;
    for (int i = 0; i < window->count; ++i) {
        // A side of 256 or more is written as 0.
        sides.insert(window->entries[i].width == 0 ? 256 : window->entries[i].width);
        EXPECT_EQ(window->entries[i].bitsPerPixel, 32) << i;
    }
    // Five sides for six images: two images share a side, and the set keeps it once.
    EXPECT_EQ(sides, (std::set<int>{16, 32, 48, 128, 256}));
    const IconDirectory* application = IconGroup(IDI_APPLICATION_ICON);
    ASSERT_NE(application, nullptr);
    ASSERT_EQ(application->count, 1);
    EXPECT_EQ(application->entries[0].width, 32);
    EXPECT_EQ(application->entries[0].height, 32);
    EXPECT_EQ(application->entries[0].colours, 16);
}

TEST(VersionResourceTest, TheProgramFileCarriesItsVersion) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16));
    ASSERT_NE(resource, nullptr);
    const auto* block = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
    const DWORD size = SizeofResource(module, resource);
    // The fixed part follows the key "VS_VERSION_INFO" and its padding; its signature is 0xFEEF04BD.
    const BYTE signature[] = {0xBD, 0x04, 0xEF, 0xFE};
    // Searching for the signature, stored low byte first, spares working out the length of the key
    // and its padding. The end of the block as result means that it was not found.
    const BYTE* found = std::search(block, block + size, signature, signature + 4);
    ASSERT_NE(found, block + size);
    // The signature is the first field of VS_FIXEDFILEINFO, so the match is also the start of the
    // structure.
    const auto* fixed = reinterpret_cast<const VS_FIXEDFILEINFO*>(found);
    // The high word is the major and the low word the minor number: 0x00010000 is 1.0, and with
    // the zero below the version is 1.0.0.0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(ApplicationTitleTest, TheTitleIsTheProgramFileNameCutAtItsFirstDot) {
    EXPECT_EQ(Narrow(ProcessApplicationTitle()), "planet-exercise-window-tests");
    EXPECT_EQ(LowerCaseUtf8("MYPROG"), "myprog");
    // Cyrillic letters take two bytes each in UTF-8, so lowering single ASCII bytes would leave
    // this text unchanged.
    EXPECT_EQ(LowerCaseUtf8("ПЛАНЕТА"), "планета");
}

}  // namespace
