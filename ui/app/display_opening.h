#pragma once
// Opening the window system. Qt ends a program whose display cannot be opened with
// an abort and a core dump; this program says so in one line on standard error and
// ends with exit code 1 instead.
#include <QByteArray>

// The exit code of a start where no display can be opened.
constexpr int kNoDisplayExitCode = 1;

// The line written on standard error then, after the program's name and ": ".
inline constexpr char kNoDisplayText[] = "не удаётся открыть дисплей: окну программы нужен графический сеанс";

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
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};
