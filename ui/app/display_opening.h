#pragma once
// Opening the window system. Qt ends a program whose display cannot be opened with
// an abort and a core dump; this program says so in one line on standard error and
// ends with exit code 1 instead.
#include <QByteArray>

// The exit code of a start where no display can be opened.
constexpr int kNoDisplayExitCode = 1;

// The line written on standard error then, after the program's name and ": ".
inline constexpr char kNoDisplayText[] = "не удаётся открыть дисплей: окну программы нужен графический сеанс";

// The line written on standard error, after the program's name and ": ", where
// the platform opens but offers no screen that the window can be drawn on: none
// at all, or one of 8 or fewer bits per pixel, where Qt's painting fails.
inline constexpr char kNoUsableScreenText[] =
    "не удаётся показать окно: нет экрана с глубиной цвета больше 8 бит на точку";

// The fewest bits per pixel of a screen that the window is drawn on.
constexpr int kLeastScreenDepth = 9;

// Guards the construction of the application object. While it lives, Qt's messages
// from the constructing thread are held back; a fatal one (Qt can open no platform:
// no display, a display without a server, no plugin) passes the held messages on,
// which say why, writes "<programName>: <kNoDisplayText>" on standard error as the
// last line and ends the process with kNoDisplayExitCode, with no abort and without
// Qt's fatal message. When the guard goes, the held messages are passed on to the
// handler that was in place before. One guard at a time.
class DisplayOpening {
public:
    explicit DisplayOpening(const QByteArray& programName);
    ~DisplayOpening();

    // Once the application object stands: where it has no primary screen, or one
    // of fewer than kLeastScreenDepth bits per pixel, writes
    // "<programName>: <kNoUsableScreenText>" on standard error and ends the
    // process with kNoDisplayExitCode, the held messages unseen.
    void EndUnlessScreenUsable() const;

    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};
