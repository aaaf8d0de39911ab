// The start-up show state as a starting process passes it: the probe program,
// started with each show state, reports what it read as its exit code.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "show_state.h"

namespace {

// show_state_probe.exe, beside this test program.
std::wstring ProbePath() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring probe(path, length);
    probe.erase(probe.find_last_of(L"\\/") + 1);
    return probe + L"show_state_probe.exe";
}

// The probe's exit code when started with `flags` and `show` in its start-up
// information; -1 when it cannot be started.
int ProbeExitCode(DWORD flags, WORD show) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = flags;
    startup.wShowWindow = show;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + ProbePath() + L"\"";
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return -1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

TEST(StartupShowState, MaximizedAndMinimizedWithoutActivationAreTakenEveryOtherIsNormal) {
    const struct {
        DWORD flags;
        WORD show;
        ShowState state;
    } cases[] = {
        {STARTF_USESHOWWINDOW, SW_SHOWMAXIMIZED, ShowState::Maximized},
        {STARTF_USESHOWWINDOW, SW_SHOWMINNOACTIVE, ShowState::MinimizedNoActivate},
        {STARTF_USESHOWWINDOW, SW_SHOWNORMAL, ShowState::Normal},
        {STARTF_USESHOWWINDOW, SW_HIDE, ShowState::Normal},
        {STARTF_USESHOWWINDOW, SW_SHOWMINIMIZED, ShowState::Normal},
        {STARTF_USESHOWWINDOW, SW_MINIMIZE, ShowState::Normal},
        {STARTF_USESHOWWINDOW, SW_SHOWNOACTIVATE, ShowState::Normal},
        {STARTF_USESHOWWINDOW, SW_SHOWDEFAULT, ShowState::Normal},
        // Without the flag the show state is not the caller's: a normal window.
        {0, SW_SHOWMAXIMIZED, ShowState::Normal},
        {0, SW_SHOWMINNOACTIVE, ShowState::Normal},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProbeExitCode(c.flags, c.show), static_cast<int>(c.state))
            << "flags " << c.flags << ", show state " << c.show;
    }
}

}  // namespace
