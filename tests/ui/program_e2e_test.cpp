// The real program on a real X server (Xvfb) with a real window manager
// (openbox), driven by xdotool: the window appears with its caption and outer
// size, a click on Button1 brings the error box, Ctrl+C copies it, Enter closes
// it, Alt+F4 closes the window and the program ends with exit code 0; started
// maximized the window fills the screen, started minimized it takes no activation;
// a huge paste is refused and a long text is reported whole, a single character
// that fills an edit box too, and a refused drop tells its source so; on screens
// of 120 and 192 pixels per inch, the window as a student sees it there.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <jerror.h>

#include "expected_behaviour.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long the test waits for anything the program or the window manager does:
// long enough for a loaded two-core machine, and short enough that a test which
// gives up still ends with its own message well inside CTest's time-out. Every
// wait polls and ends as soon as its condition holds.
constexpr auto kPatience = 15s;
// The first wait for the effect of a key or a click before it is sent again;
// each further try waits twice as long.
constexpr auto kFirstTry = 1s;
// How long the X session may take to come up, its restarts included.
constexpr auto kSessionPatience = 40s;

// The environment of this process with DISPLAY set and Qt's platform left to its
// default, for the children.
std::vector<std::string> ChildEnvironment(const std::string& display) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("DISPLAY=", 0) == 0 || variable.rfind("QT_QPA_PLATFORM=", 0) == 0) continue;
        environment.push_back(variable);
    }
    if (!display.empty()) environment.push_back("DISPLAY=" + display);
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A child process, stopped with SIGTERM (then SIGKILL) by its process id if it
// is still running when the object goes.
class Child {
public:
    Child() = default;
    Child(std::vector<std::string> argv, std::vector<std::string> environment,
          posix_spawn_file_actions_t* actions = nullptr) {
        auto args = Pointers(argv);
        auto env = Pointers(environment);
        if (posix_spawnp(&pid_, args[0], actions, nullptr, args.data(), env.data()) != 0) pid_ = -1;
    }
    Child(Child&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}
    Child& operator=(Child&& other) noexcept {
        Stop();
        pid_ = std::exchange(other.pid_, -1);
        return *this;
    }
    ~Child() { Stop(); }

    bool Started() const { return pid_ > 0; }

    // The exit status once the child has ended within timeout.
    std::optional<int> WaitExit(Clock::duration timeout) {
        const auto end = Clock::now() + timeout;
        while (pid_ > 0) {
            int status = 0;
            const pid_t done = waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                pid_ = -1;
                return status;
            }
            if (done < 0 || Clock::now() > end) break;
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        if (!WaitExit(5s)) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

// The children's environment for the X tools: window names are UTF-8, and a
// tool in a locale of another character set (the C locale of a bare machine)
// would match and print them converted, losing every Cyrillic letter.
std::vector<std::string> ToolEnvironment(const std::string& display) {
    std::vector<std::string> environment;
    for (std::string& variable : ChildEnvironment(display))
        if (variable.rfind("LC_ALL=", 0) != 0) environment.push_back(std::move(variable));
    environment.push_back("LC_ALL=C.UTF-8");
    return environment;
}

// Runs a command to its end and returns what it wrote on its standard output.
std::string Output(std::vector<std::string> argv, const std::string& display) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Child child(std::move(argv), ToolEnvironment(display), &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    child.WaitExit(kPatience);
    return text;
}

template <class Condition>
bool PollUntil(Condition condition, Clock::duration timeout = kPatience) {
    const auto end = Clock::now() + timeout;
    while (!condition()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// Runs send (one key or click) until effect holds, within the patience. Under
// load the window manager now and then loses a key or a click pressed just after
// it has framed or activated a window (seen about once in five runs on a bare
// machine); a person presses again when nothing happens, and so does the test.
// ready, checked before every try, says whether sending again is still right.
template <class Send, class Effect, class Ready>
bool SendUntil(Send send, Effect effect, Ready ready) {
    const auto end = Clock::now() + kPatience;
    for (Clock::duration wait = kFirstTry; Clock::now() < end; wait *= 2) {
        if (!ready()) return effect();
        send();
        if (PollUntil(effect, std::min<Clock::duration>(wait, end - Clock::now()))) return true;
    }
    return effect();
}

// The project's test command (PLANET_REQUIRE_TOOLS=1) has installed every tool, so
// there a missing one fails the test instead of skipping it.
bool ToolsRequired() {
    const char* required = std::getenv("PLANET_REQUIRE_TOOLS");
    return required != nullptr && std::string_view(required) == "1";
}

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

int Field(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
}

// A picture of a window's client area as the X server shows it.
struct Shot {
    int width = 0;
    int height = 0;
    std::string rgb;  // three bytes a pixel, row by row

    // The pixel at (x, y) as 0xRRGGBB.
    unsigned Pixel(int x, int y) const {
        const auto at = (static_cast<std::size_t>(y) * width + x) * 3;
        const auto byte = [this](std::size_t i) { return static_cast<unsigned char>(rgb[i]); };
        return byte(at) << 16 | byte(at + 1) << 8 | byte(at + 2);
    }
};

// Reads a binary PPM (P6, 8 bits a sample); an empty shot when it is not one.
Shot ParsePpm(const std::string& ppm) {
    Shot shot;
    int maximum = 0;
    int headerLength = 0;
    if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &shot.width, &shot.height, &maximum, &headerLength) != 3 ||
        maximum != 255)
        return {};
    const std::size_t size = static_cast<std::size_t>(shot.width) * shot.height * 3;
    if (ppm.size() < static_cast<std::size_t>(headerLength) + 1 + size) return {};
    shot.rgb = ppm.substr(static_cast<std::size_t>(headerLength) + 1, size);
    return shot;
}

// A rectangle of the layout, in its pixels of 96 pixels per inch.
struct Area {
    const char* what;
    int x, y, width, height;
};

// The pixels of `area` in `dense`, drawn at `ratio` device pixels to a layout
// pixel, that differ from the pixel of `plain`, drawn at ratio 1, that they stand for.
int DifferingPixels(const Shot& dense, const Shot& plain, int ratio, const Area& area) {
    int differing = 0;
    for (int y = area.y * ratio; y < (area.y + area.height) * ratio; ++y)
        for (int x = area.x * ratio; x < (area.x + area.width) * ratio; ++x)
            differing += dense.Pixel(x, y) != plain.Pixel(x / ratio, y / ratio) ? 1 : 0;
    return differing;
}

// The number of colours along a line of `length` pixels from `start` by `step`.
int ColoursAlong(const Shot& shot, int x, int y, int stepX, int stepY, int length) {
    std::set<unsigned> colours;
    for (int i = 0; i < length; ++i) colours.insert(shot.Pixel(x + i * stepX, y + i * stepY));
    return static_cast<int>(colours.size());
}

class ProgramTest : public ::testing::Test {
protected:
    // A display of its own, Xvfb with openbox, from the project's X session
    // launcher, which starts a server again when it does not come up. The
    // launcher's command reports the display and the session's bus address, and
    // holds the session until its input ends: when the test stops the launcher,
    // or when this process ends. The address, where no bus listens, reaches every
    // child through this process's environment, so that no program starts a bus
    // of its own that would outlive the test.
    void SetUp() override {
        int hold[2];
        int report[2];
        ASSERT_EQ(pipe2(hold, O_CLOEXEC), 0);
        ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, hold[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);
        session_ = Child({X_SESSION, "--screen", screen_, "--", "sh", "-c",
                          "printf '%s\\n' \"$DISPLAY\" \"$DBUS_SESSION_BUS_ADDRESS\"; exec cat >/dev/null"},
                         ChildEnvironment(""), &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(hold[0]);
        close(report[1]);
        hold_ = hold[1];
        std::string lines[2];
        pollfd wait{report[0], POLLIN, 0};
        char c;
        for (std::string& line : lines)
            while (poll(&wait, 1, static_cast<int>(std::chrono::milliseconds(kSessionPatience).count())) > 0 &&
                   read(report[0], &c, 1) == 1 && c != '\n')
                line += c;
        close(report[0]);
        if (lines[0].rfind(':', 0) == 0 && !lines[1].empty()) {
            display_ = lines[0];
            setenv("DBUS_SESSION_BUS_ADDRESS", lines[1].c_str(), 1);
            return;
        }
        const std::optional<int> status = session_.WaitExit(kPatience);
        if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == 77 && !ToolsRequired())
            GTEST_SKIP() << "the X session's tools are not installed";
        FAIL() << "no X session: the launcher "
               << (status ? "ended with status " + std::to_string(*status) : std::string("did not end"));
    }

    void TearDown() override {
        session_.Stop();
        if (hold_ >= 0) close(hold_);
    }

    std::string X(std::vector<std::string> argv) { return Output(std::move(argv), display_); }

    // The first visible window of the program whose title starts with prefix, or "".
    // Titles are compared as the UTF-8 _NET_WM_NAME that getwindowname reads: the
    // older WM_NAME that a name search matches holds only what the program's
    // locale can encode, no Cyrillic at all in the C locale. A window minimized
    // before it was ever shown counts only when `hiddenToo`.
    std::string FindWindow(const std::string& prefix, const std::string& program = "planet-exercise",
                           bool hiddenToo = false) {
        std::vector<std::string> search = {"xdotool", "search", "--class", "^" + program + "$"};
        if (!hiddenToo) search.insert(search.begin() + 2, "--onlyvisible");
        std::stringstream ids(X(search));
        for (std::string id; ids >> id;)
            if (X({"xdotool", "getwindowname", id}).rfind(prefix, 0) == 0) return id;
        return {};
    }

    std::string ActiveWindow() { return X({"xdotool", "getactivewindow"}); }
    bool IsActive(const std::string& window) { return ActiveWindow() == window + "\n"; }
    // The window manager's _NET_WM_STATE of the window, e.g. "_NET_WM_STATE_HIDDEN".
    std::string WindowState(const std::string& window) { return X({"xprop", "-id", window, "_NET_WM_STATE"}); }
    void Key(const std::string& keys) { X({"xdotool", "key", "--clearmodifiers", keys}); }

    // The window's client area on the screen and the frame around it.
    Geometry OuterGeometry(const std::string& window) {
        const std::string info = X({"xwininfo", "-id", window});
        const std::string extents = X({"xprop", "-id", window, "_NET_FRAME_EXTENTS"});
        int left = 0, right = 0, top = 0, bottom = 0;
        const auto equals = extents.find('=');
        if (equals == std::string::npos ||
            std::sscanf(extents.c_str() + equals + 1, " %d, %d, %d, %d", &left, &right, &top, &bottom) != 4)
            return {};
        return {Field(info, "Absolute upper-left X:") - left, Field(info, "Absolute upper-left Y:") - top,
                Field(info, "Width:") + left + right, Field(info, "Height:") + top + bottom};
    }

    // The client area of window as it is on the screen, once the program has
    // painted it: the picture behind the controls shows many colours along the
    // diagonal, where a window not painted yet shows its background alone.
    Shot Capture(const std::string& window) {
        Shot shot;
        PollUntil([&] {
            shot = ParsePpm(X({"import", "-window", window, "-depth", "8", "ppm:-"}));
            const int diagonal = std::min(shot.width, shot.height);
            return diagonal > 0 && ColoursAlong(shot, 0, 0, 1, 1, diagonal) > 16;
        });
        return shot;
    }

    // Announces a screen of pixelsPerInch through the X resources, as desktops do.
    void AnnounceDensity(int pixelsPerInch) {
        char path[] = "/tmp/planet-exercise-resources-XXXXXX";
        const int file = mkstemp(path);
        ASSERT_GE(file, 0);
        const std::string resources = "Xft.dpi:\t" + std::to_string(pixelsPerInch) + "\n";
        ASSERT_EQ(write(file, resources.data(), resources.size()), static_cast<ssize_t>(resources.size()));
        close(file);
        // Debian's xrdb has no preprocessor unless cpp is installed.
        X({"xrdb", "-nocpp", "-merge", path});
        unlink(path);
        ASSERT_NE(X({"xrdb", "-query"}).find("Xft.dpi:\t" + std::to_string(pixelsPerInch)), std::string::npos);
    }

    // Starts the program as it ships and waits for its window to take its outer
    // size and place, shown normally (the start-up show state of every process on
    // this system); returns the window's id.
    std::string StartProgram(Child& program) {
        program = Child({PLANET_EXERCISE}, ChildEnvironment(display_));
        EXPECT_TRUE(program.Started());
        std::string window;
        EXPECT_TRUE(PollUntil([&] { return !(window = FindWindow(kCaption)).empty(); })) << "no window";
        if (window.empty()) return window;
        Geometry outer;
        EXPECT_TRUE(PollUntil([&] {
            outer = OuterGeometry(window);
            return outer.width == 807 && outer.height == 628;
        })) << "outer size " << outer.width << "x" << outer.height;
        EXPECT_EQ(outer.x, 264);
        EXPECT_EQ(outer.y, 270);
        const std::string state = WindowState(window);
        EXPECT_EQ(state.find("_NET_WM_STATE_MAXIMIZED"), std::string::npos) << state;
        EXPECT_EQ(state.find("_NET_WM_STATE_HIDDEN"), std::string::npos) << state;
        return window;
    }

    // Closes the window with Alt+F4 and expects the program to end with exit code 0.
    // The window manager closes the active window: wait until it is that one.
    void CloseWithAltF4(Child& program, const std::string& window) {
        ASSERT_TRUE(PollUntil([&] { return IsActive(window); })) << "the window never became active";
        std::optional<int> status;
        const auto ended = [&] { return status.has_value() || (status = program.WaitExit(0s)).has_value(); };
        ASSERT_TRUE(SendUntil([&] { Key("alt+F4"); }, ended, [] { return true; })) << "the program did not end";
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 0);
    }

    // Clicks the window at (x, y) of its client area, on a button, until the error
    // box is up; copies the box with Ctrl+C and closes it with Enter, after which
    // the window must be active again. Returns the copy and puts the box's outer
    // geometry into *outer.
    std::string CopyOfTheErrorBoxAfterClick(const std::string& window, const char* x, const char* y,
                                            Geometry* outer = nullptr) {
        std::string box;
        const auto boxShown = [&] { return !(box = FindWindow("planet-exercise\n")).empty(); };
        EXPECT_TRUE(SendUntil([&] { X({"xdotool", "mousemove", "--window", window, x, y, "click", "1"}); }, boxShown,
                              [] { return true; }))
            << "no error box";
        if (box.empty()) return {};
        EXPECT_TRUE(PollUntil([&] { return IsActive(box); })) << "the box is not active";
        if (outer != nullptr) *outer = OuterGeometry(box);
        std::string copied;
        const auto copiedToClipboard = [&] { return (copied = X({CLIPBOARD_TEXT})).rfind("planet-exercise\n", 0) == 0; };
        EXPECT_TRUE(SendUntil([&] { Key("ctrl+c"); }, copiedToClipboard, [&] { return IsActive(box); }))
            << "Ctrl+C copied nothing";
        const auto boxClosed = [&] { return FindWindow("planet-exercise\n").empty(); };
        EXPECT_TRUE(SendUntil([&] { Key("Return"); }, boxClosed, [&] { return IsActive(box); }))
            << "Enter did not close the box";
        EXPECT_TRUE(PollUntil([&] { return IsActive(window); })) << "the window is not active again";
        return copied;
    }

    // Offers `text` on the X selection `selection` ("clipboard" or "primary") from
    // xclip, which serves it until another program takes the selection; returns
    // once the selection holds it.
    Child OfferOnSelection(const std::string& text, const std::string& selection = "clipboard") {
        char path[] = "/tmp/planet-exercise-clip-XXXXXX";
        const int file = mkstemp(path);
        EXPECT_GE(file, 0);
        if (file < 0) return {};
        EXPECT_EQ(write(file, text.data(), text.size()), static_cast<ssize_t>(text.size()));
        close(file);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        Child clip({"xclip", "-quiet", "-selection", selection, "-i", path}, ToolEnvironment(display_), &quiet);
        posix_spawn_file_actions_destroy(&quiet);
        EXPECT_TRUE(PollUntil([&] { return X({"xclip", "-o", "-selection", selection}).size() == text.size(); }))
            << "xclip did not take the " << selection;
        unlink(path);
        return clip;
    }

    static constexpr const char* kCaption =
        "Применение законов динамики. Первая космическая скорость. Упражнение 16, задача № 3.";

    // Width x height x depth of the X server's screen.
    std::string screen_ = "1280x1024x24";
    Child session_;
    int hold_ = -1;
    std::string display_;
};

TEST_F(ProgramTest, ShowsTheWindowReportsTheErrorAndEndsWithExitCodeZero) {
    Child program;
    const std::string window = StartProgram(program);
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(X({"xdotool", "getwindowname", window}), std::string(kCaption) + "\n");
    ASSERT_TRUE(PollUntil([&] { return IsActive(window); })) << "the window never became active";

    // Button1 lies at (360, 336), 145 x 57, in the client area. While the box is
    // up the window takes no click, so a click sent again cannot bring a second box.
    std::string box;
    const auto boxShown = [&] { return !(box = FindWindow("planet-exercise\n")).empty(); };
    ASSERT_TRUE(SendUntil([&] { X({"xdotool", "mousemove", "--window", window, "432", "364", "click", "1"}); },
                          boxShown, [] { return true; }))
        << "no error box";
    ASSERT_TRUE(PollUntil([&] { return IsActive(box); })) << "the box is not active";

    std::string copied;
    const auto copiedToClipboard = [&] { return !(copied = X({CLIPBOARD_TEXT})).empty(); };
    EXPECT_TRUE(SendUntil([&] { Key("ctrl+c"); }, copiedToClipboard, [&] { return IsActive(box); }))
        << "Ctrl+C copied nothing";
    EXPECT_EQ(copied, "planet-exercise\nInvalid floating point operation.\n");

    // Return is sent again only to the box: once it is gone, a Return would press
    // the window's focused button.
    const auto boxClosed = [&] { return FindWindow("planet-exercise\n").empty(); };
    EXPECT_TRUE(SendUntil([&] { Key("Return"); }, boxClosed, [&] { return IsActive(box); }))
        << "Enter did not close the box";
    ASSERT_TRUE(PollUntil([&] { return IsActive(window); })) << "the window is not active again";

    CloseWithAltF4(program, window);
}

// Ten megabytes pasted into Edit1, by Ctrl+V or the middle button, are refused
// whole: the box after Button2 quotes the text that was there. A text at the edit box's limit is taken, and the box
// shows it on the screen while its Ctrl+C copy holds the whole text. (How fast
// the window answers is measured by bench/paste/run.sh.)
TEST_F(ProgramTest, RefusesAHugePasteAndCopiesALongTextWhole) {
    if (!OnPath("xclip")) {
        if (ToolsRequired()) FAIL() << "xclip is not installed";
        GTEST_SKIP() << "xclip is not installed";
    }
    Child program;
    const std::string window = StartProgram(program);
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(PollUntil([&] { return IsActive(window); })) << "the window never became active";
    // Edit1 has the focus with its text selected: "x" replaces it.
    Key("x");

    const std::string tenMegabytes = std::string(9'999'999, '7') + "x";
    Child huge = OfferOnSelection(tenMegabytes);
    Key("ctrl+a");
    Key("ctrl+v");
    // The middle button pastes the primary selection.
    Child hugeSelection = OfferOnSelection(tenMegabytes, "primary");
    // Edit1 lies at (224, 94), 65 x 24, in the client area.
    X({"xdotool", "mousemove", "--window", window, "256", "106", "click", "2"});
    // Button2 lies at (640, 248), 145 x 57, in the client area.
    EXPECT_EQ(CopyOfTheErrorBoxAfterClick(window, "712", "276"), "planet-exercise\n'x' is not a valid floating point value.\n");

    const std::string atTheLimit = std::string(32'766, '7') + "x";
    Child limit = OfferOnSelection(atTheLimit);
    X({"xdotool", "mousemove", "--window", window, "256", "106", "click", "1"});
    Key("ctrl+a");
    Key("ctrl+v");
    Geometry box;
    EXPECT_EQ(CopyOfTheErrorBoxAfterClick(window, "712", "276", &box),
              "planet-exercise\n'" + atTheLimit + "' is not a valid floating point value.\n");
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= 1280 && box.y + box.height <= 1024)
        << "box at " << box.x << ", " << box.y << ", " << box.width << " x " << box.height;

    CloseWithAltF4(program, window);
}

// The program's tests that offer texts on the X selections through xclip.
class XclipProgramTest : public ProgramTest {
protected:
    void SetUp() override {
        if (!OnPath("xclip")) {
            if (ToolsRequired()) FAIL() << "xclip is not installed";
            GTEST_SKIP() << "xclip is not installed";
        }
        ProgramTest::SetUp();
    }
};

// Seconds since `start`, for the figures a test prints.
double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A letter with 32,766 combining marks fills Edit1 and is a single character:
// after Button2 the box is up at once, showing only the ends of the text, and
// its Ctrl+C copies the whole text at once. Both take a tenth of a second or
// two here; a whole-cluster layout took seconds for each, and the bounds leave
// room for a loaded machine and a sanitizer build.
TEST_F(XclipProgramTest, ShowsTheBoxForOneCharacterThatFillsTheEditBoxAtOnce) {
    Child program;
    const std::string window = StartProgram(program);
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(PollUntil([&] { return IsActive(window); })) << "the window never became active";
    std::string letter = "a";
    for (int i = 0; i < 32'766; ++i) letter += "\u0301";
    Child clip = OfferOnSelection(letter);
    // Edit1 has the focus with its text selected; the paste replaces it before
    // the program takes the click that follows.
    Key("ctrl+v");

    const auto clicked = Clock::now();
    X({"xdotool", "mousemove", "--window", window, "712", "276", "click", "1"});
    std::string box;
    ASSERT_TRUE(PollUntil([&] { return !(box = FindWindow("planet-exercise\n")).empty(); })) << "no error box";
    const double boxUp = SecondsSince(clicked);
    ASSERT_TRUE(PollUntil([&] { return IsActive(box); })) << "the box is not active";
    const auto pressed = Clock::now();
    Key("ctrl+c");
    std::string copied;
    ASSERT_TRUE(PollUntil([&] { return (copied = X({CLIPBOARD_TEXT})).rfind("planet-exercise\n", 0) == 0; }))
        << "Ctrl+C copied nothing";
    const double copy = SecondsSince(pressed);
    std::printf("box up %.3f s after the click, the copy %.3f s after Ctrl+C\n", boxUp, copy);
    EXPECT_EQ(copied, "planet-exercise\n'" + letter + "' is not a valid floating point value.\n");
    EXPECT_LT(boxUp, 1.5);
    EXPECT_LT(copy, 1.0);
    const auto boxClosed = [&] { return FindWindow("planet-exercise\n").empty(); };
    EXPECT_TRUE(SendUntil([&] { Key("Return"); }, boxClosed, [&] { return IsActive(box); }))
        << "Enter did not close the box";
    CloseWithAltF4(program, window);
}

// A small Qt program drags five characters onto Edit1: onto a short text the
// drop is offered and taken; onto a text at the limit it is turned away from its
// entry on, so that the source hears that nothing was dropped, and Edit1 keeps
// its text.
TEST_F(XclipProgramTest, ARefusedDropTellsItsSourceThatNothingWasDropped) {
    Child program;
    const std::string window = StartProgram(program);
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(PollUntil([&] { return IsActive(window); })) << "the window never became active";
    Key("x");

    // Drags "12345" from a new source onto Edit1 (at (224, 94), 65 x 24, in the
    // client area) and returns what the source printed. The pointer crosses the
    // box in steps; where the box takes the drop, the release waits until the
    // source has heard so. Where it refuses, the pointer comes from Edit3 (at
    // (224, 126)), whose short text takes the drop, so that the release waits
    // until the source has heard the offer and then its withdrawal.
    // The source serves the text until it is stopped.
    Child source;
    const auto drag = [&](bool taken) {
        char path[] = "/tmp/planet-exercise-drag-XXXXXX";
        const int file = mkstemp(path);
        EXPECT_GE(file, 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, file, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        source = Child({DRAG_SOURCE, "12345"}, ChildEnvironment(display_), &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(file);
        const auto printed = [&] {
            std::string text;
            if (FILE* out = std::fopen(path, "r")) {
                for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
                std::fclose(out);
            }
            return text;
        };
        std::string from;
        EXPECT_TRUE(PollUntil([&] { return !(from = FindWindow("drag source", "drag_source")).empty(); }))
            << "no drag source";
        X({"xdotool", "mousemove", "--window", from, "100", "50", "mousedown", "1"});
        if (!taken) {
            X({"xdotool", "mousemove", "--window", window, "256", "138"});
            EXPECT_TRUE(PollUntil([&] { return printed().find("offered") != std::string::npos; }))
                << "Edit3 never offered to take the drop";
        }
        for (const char* x : {"230", "240", "250", "256"}) X({"xdotool", "mousemove", "--window", window, x, "106"});
        const char* heard = taken ? "offered" : "withdrawn";
        EXPECT_TRUE(PollUntil([&] { return printed().find(heard) != std::string::npos; }))
            << "the source never heard " << heard;
        X({"xdotool", "mouseup", "1"});
        std::string answer;
        EXPECT_TRUE(PollUntil([&] { return (answer = printed()).find("dropped") != std::string::npos; }))
            << "the drag never ended";
        unlink(path);
        return answer;
    };

    const std::string taken = drag(true);
    EXPECT_TRUE(taken.ends_with("dropped copy\n") || taken.ends_with("dropped move\n")) << taken;
    EXPECT_NE(CopyOfTheErrorBoxAfterClick(window, "712", "276").find("12345"), std::string::npos)
        << "the drop did not arrive";

    const std::string atTheLimit = std::string(32'766, '7') + "x";
    Child limit = OfferOnSelection(atTheLimit);
    X({"xdotool", "mousemove", "--window", window, "256", "106", "click", "1"});
    Key("ctrl+a");
    Key("ctrl+v");
    const std::string refused = drag(false);
    EXPECT_TRUE(refused.ends_with("withdrawn\ndropped ignore\n")) << refused;
    EXPECT_EQ(CopyOfTheErrorBoxAfterClick(window, "712", "276"),
              "planet-exercise\n'" + atTheLimit + "' is not a valid floating point value.\n");
    CloseWithAltF4(program, window);
}

// The desktop announces 120 pixels per inch through the X resources: the window
// grows its content itself, and Qt must not scale its outer size on top; scroll
// bars along the right and bottom edges take up the difference.
TEST_F(ProgramTest, KeepsItsOuterSizeOnADenserScreen) {
    AnnounceDensity(120);
    Child program;
    const std::string window = StartProgram(program);
    ASSERT_FALSE(window.empty());
    const Shot shot = Capture(window);
    ASSERT_GT(shot.width, 100);
    ASSERT_GT(shot.height, 100);
    // A bar's groove is a few colours along its length, where the grown picture
    // would show hundreds.
    EXPECT_LT(ColoursAlong(shot, shot.width - 8, 40, 0, 1, shot.height - 80), 16) << "no vertical scroll bar";
    EXPECT_LT(ColoursAlong(shot, 40, shot.height - 8, 1, 0, shot.width - 80), 16) << "no horizontal scroll bar";
    CloseWithAltF4(program, window);
}

// A 2560 x 1600 screen, as laptops with twice the usual density have.
class LargeScreenProgramTest : public ProgramTest {
protected:
    LargeScreenProgramTest() { screen_ = "2560x1600x24"; }
};

// At 192 pixels per inch the whole window is drawn at twice the size, sharp and
// without scroll bars: its client area holds the whole 797 x 600 layout at two
// device pixels to a layout pixel, and the picture's dividing lines and formula,
// and its edges at the right and bottom, stand at twice their places at 96.
TEST_F(LargeScreenProgramTest, ShowsTheWholeExerciseAtTwiceTheSizeOnADoubleDensityScreen) {
    Shot plain;
    {
        Child program;
        const std::string window = StartProgram(program);
        ASSERT_FALSE(window.empty());
        plain = Capture(window);
        CloseWithAltF4(program, window);
    }
    ASSERT_GE(plain.width, 797);
    ASSERT_GE(plain.height, 600);

    AnnounceDensity(192);
    Child program({PLANET_EXERCISE}, ChildEnvironment(display_));
    std::string window;
    ASSERT_TRUE(PollUntil([&] { return !(window = FindWindow(kCaption)).empty(); })) << "no window";
    // The outer size is 807 x 628 of the window's own pixels, two device pixels
    // each, up to the rounding of the window manager's frame to them.
    Geometry outer;
    EXPECT_TRUE(PollUntil([&] {
        outer = OuterGeometry(window);
        return std::abs(outer.width - 2 * 807) <= 2 && std::abs(outer.height - 2 * 628) <= 2;
    })) << "outer size " << outer.width << "x" << outer.height;
    const Shot dense = Capture(window);
    EXPECT_GE(dense.width, 2 * 797);
    EXPECT_GE(dense.height, 2 * 600);
    ASSERT_GE(dense.width, 2 * plain.width - 4);
    ASSERT_GE(dense.height, 2 * plain.height - 4);
    const Area areas[] = {
        {"vertical dividing line", 345, 50, 14, 340},
        {"dividing line under the given quantities", 22, 256, 320, 12},
        {"dividing line above the solution", 22, 396, 600, 12},
        {"formula", 427, 440, 86, 38},
        {"right edge of the picture, where a vertical scroll bar would lie", 786, 310, 10, 130},
        {"bottom edge of the picture, where a horizontal scroll bar would lie", 300, 585, 400, 15},
    };
    for (const Area& area : areas) EXPECT_EQ(DifferingPixels(dense, plain, 2, area), 0) << area.what;
    CloseWithAltF4(program, window);
}

// Started maximized, the window fills the screen (1280 x 1024) with its frame.
TEST_F(ProgramTest, StartedMaximizedFillsTheScreen) {
    Child program({PROGRAM_IN_SHOW_STATE, "maximized"}, ChildEnvironment(display_));
    ASSERT_TRUE(program.Started());
    std::string window;
    ASSERT_TRUE(PollUntil([&] { return !(window = FindWindow(kCaption, "program_in_show_state")).empty(); }))
        << "no window";
    Geometry outer;
    EXPECT_TRUE(PollUntil([&] {
        outer = OuterGeometry(window);
        return outer.x == 0 && outer.y == 0 && outer.width == 1280 && outer.height == 1024;
    })) << "outer geometry " << outer.x << "," << outer.y << " " << outer.width << "x" << outer.height;
    const std::string state = WindowState(window);
    EXPECT_NE(state.find("_NET_WM_STATE_MAXIMIZED_VERT"), std::string::npos) << state;
    EXPECT_NE(state.find("_NET_WM_STATE_MAXIMIZED_HORZ"), std::string::npos) << state;
    CloseWithAltF4(program, window);
}

// Started minimized without activation, the window goes straight to its icon and
// the window the user was working in stays active.
TEST_F(ProgramTest, StartedMinimizedTakesNoActivation) {
    Child working;
    const std::string active = StartProgram(working);
    ASSERT_FALSE(active.empty());
    ASSERT_TRUE(PollUntil([&] { return IsActive(active); })) << "the first window never became active";

    Child program({PROGRAM_IN_SHOW_STATE, "minimized-no-activate"}, ChildEnvironment(display_));
    ASSERT_TRUE(program.Started());
    std::string window;
    std::string state;
    ASSERT_TRUE(PollUntil([&] {
        window = FindWindow(kCaption, "program_in_show_state", true);
        return !window.empty() && (state = WindowState(window)).find("_NET_WM_STATE_HIDDEN") != std::string::npos;
    })) << "the window did not appear minimized: " << state;
    EXPECT_NE(X({"xprop", "-id", window, "WM_STATE"}).find("Iconic"), std::string::npos);
    EXPECT_TRUE(IsActive(active)) << "active: " << ActiveWindow();
    EXPECT_TRUE(FindWindow(kCaption, "program_in_show_state").empty()) << "the minimized window is on the screen";
}

// Started on a picture whose header cannot be read, the program shows no window:
// it says why in one line on standard error and ends with the exit code that
// every front end gives then.
TEST_F(ProgramTest, AnUnreadablePictureEndsTheStartWithOneLineAndExitCodeOne) {
    char path[] = "/tmp/planet-exercise-stderr-XXXXXX";
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, file, STDERR_FILENO);
    Child program({PROGRAM_IN_SHOW_STATE, "unreadable-picture"}, ChildEnvironment(display_), &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(file);
    ASSERT_TRUE(program.Started());
    const std::optional<int> status = program.WaitExit(kPatience);
    std::string written;
    if (FILE* err = std::fopen(path, "r")) {
        for (int c; (c = std::fgetc(err)) != EOF;) written += static_cast<char>(c);
        std::fclose(err);
    }
    unlink(path);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), kUnreadablePictureExitCode);
    const std::string line = "program_in_show_state: JPEG error #" + std::to_string(JERR_NO_SOI) + ".\n";
    EXPECT_TRUE(written.ends_with(line)) << written;
    EXPECT_TRUE(FindWindow(kCaption, "program_in_show_state", true).empty());
}

}  // namespace
