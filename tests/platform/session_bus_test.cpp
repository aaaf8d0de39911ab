// Where the session bus is announced, the process keeps it; where it is not,
// the D-Bus libraries are told that there is none, so that none of them
// autolaunches a bus of its own.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "environment_scope.h"
#include "session_bus.h"

namespace {

namespace fs = std::filesystem;

// A runtime directory of its own for one test, removed after it.
class RuntimeDirectory {
public:
    RuntimeDirectory() {
        char path[] = "/tmp/planet-exercise-runtime-XXXXXX";
        path_ = mkdtemp(path) != nullptr ? path : "";
    }
    ~RuntimeDirectory() {
        if (socket_ >= 0) close(socket_);
        if (!path_.empty()) fs::remove_all(path_);
    }
    RuntimeDirectory(const RuntimeDirectory&) = delete;
    RuntimeDirectory& operator=(const RuntimeDirectory&) = delete;

    const std::string& Path() const { return path_; }

    // A listening socket at bus, as a per-user bus has.
    bool AddBusSocket() {
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string bus = path_ + "/bus";
        if (socket_ < 0 || bus.size() >= sizeof address.sun_path) return false;
        std::memcpy(address.sun_path, bus.c_str(), bus.size() + 1);
        return bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(socket_, 1) == 0;
    }

    // A plain file at bus, which announces nothing.
    bool AddBusFile() const { return static_cast<bool>(std::ofstream(path_ + "/bus") << "not a socket"); }

private:
    std::string path_;
    int socket_ = -1;
};

std::optional<std::string> Address() {
    const char* value = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

TEST(SessionBusTest, AnAnnouncedBusIsKeptAndNoneIsDisabled) {
    enum class Runtime { Unset, Empty, WithSocket, WithFile };
    struct Case {
        const char* name;
        const char* address;  // DBUS_SESSION_BUS_ADDRESS before, null for unset
        Runtime runtime;
        std::optional<std::string> after;
    };
    const std::string disabled = "disabled:";
    const Case cases[] = {
        {"an address", "unix:path=/run/user/1000/bus", Runtime::Unset, "unix:path=/run/user/1000/bus"},
        {"an address beside a runtime bus", "unix:abstract=/tmp/dbus-x", Runtime::WithSocket, "unix:abstract=/tmp/dbus-x"},
        {"no address, no runtime directory", nullptr, Runtime::Unset, disabled},
        {"an empty address", "", Runtime::Unset, disabled},
        {"no address, a runtime directory without a bus", nullptr, Runtime::Empty, disabled},
        {"no address, a bus socket in the runtime directory", nullptr, Runtime::WithSocket, std::nullopt},
        {"no address, a plain file for the bus", nullptr, Runtime::WithFile, disabled},
    };
    for (const Case& c : cases) {
        RuntimeDirectory runtime;
        ASSERT_FALSE(runtime.Path().empty());
        if (c.runtime == Runtime::WithSocket) {
            ASSERT_TRUE(runtime.AddBusSocket()) << c.name;
        }
        if (c.runtime == Runtime::WithFile) {
            ASSERT_TRUE(runtime.AddBusFile()) << c.name;
        }
        // No X display: a bus announced on one is another test's (check_autolaunched_session_bus.sh).
        const EnvironmentScope display("DISPLAY", nullptr);
        const EnvironmentScope address("DBUS_SESSION_BUS_ADDRESS", c.address);
        const EnvironmentScope directory("XDG_RUNTIME_DIR", c.runtime == Runtime::Unset ? nullptr : runtime.Path().c_str());
        DisableUnannouncedSessionBus();
        EXPECT_EQ(Address(), c.after) << c.name;
    }
}

// A display that cannot be opened announces no bus: the libraries are told at once.
TEST(SessionBusTest, ADisplayThatCannotBeOpenedAnnouncesNone) {
    const EnvironmentScope display("DISPLAY", ":65534");
    const EnvironmentScope address("DBUS_SESSION_BUS_ADDRESS", nullptr);
    const EnvironmentScope directory("XDG_RUNTIME_DIR", nullptr);
    DisableUnannouncedSessionBus();
    EXPECT_EQ(Address(), "disabled:");
}

}  // namespace
