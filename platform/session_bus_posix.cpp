#include "session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "session_bus_x11.h"

namespace {

// Whether `name` is set to a text that is not empty.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Whether $XDG_RUNTIME_DIR/bus is a socket owned by this user, the per-user bus
// that D-Bus libraries look for when no address is set.
bool HasRuntimeBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    struct stat status {};
    const std::string path = std::string(runtime) + "/bus";
    return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == getuid();
}

}  // namespace

void DisableUnannouncedSessionBus() {
    if (IsSet("DBUS_SESSION_BUS_ADDRESS") || HasRuntimeBus()) return;
    if (IsSet("DISPLAY")) {
        if (const std::optional<std::string> address = X11AnnouncedSessionBus(nullptr)) {
            setenv("DBUS_SESSION_BUS_ADDRESS", address->c_str(), 1);
            return;
        }
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBusAddress, 1);
}
