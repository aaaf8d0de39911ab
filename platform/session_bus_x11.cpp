/*
 * Looks up a session bus address published on an X server, without launching anything. The user
 * name and machine id are gathered first and joined into a selection name; the window owning that
 * selection then supplies the address from one of its properties. Each step depends on the one
 * before, and any step that fails ends the lookup with no value rather than an error. The X
 * connection is opened for one lookup and closed when it returns.
 */
#include "session_bus_x11.h"

#include <pwd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr char kSelectionPrefix[] = "_DBUS_SESSION_BUS_SELECTION_";
constexpr char kAddressProperty[] = "_DBUS_SESSION_BUS_ADDRESS";
// The launcher reads at most 1024 32-bit units of the property, and so does this.
constexpr std::uint32_t kAddressUnits = 1024;

// The machine id in the file at path: its first line, 32 hexadecimal digits.
std::optional<std::string> MachineIdIn(const char* path) {
    std::ifstream file(path);
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    const bool hex = std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    // An empty line passes the all_of test, so the length check is what rejects it; a trailing
    // space or carriage return makes 33 characters and fails too.
    if (line.size() != 32 || !hex) return std::nullopt;
    return line;
}

// This process's user name from the password database.
std::optional<std::string> UserName() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, hence the fallback size.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry yields a return of 0 with found left null, so both are tested. The
    // name points into buffer and must be copied out before returning.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return std::nullopt;
    return std::string(found->pw_name);
}

// XCB allocates replies with malloc, so they need free, not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// The atom named name where the server knows it, else none: an atom nobody
// made names no selection anybody owns.
std::optional<xcb_atom_t> ExistingAtom(xcb_connection_t* connection, const std::string& name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data());
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
    if (reply == nullptr || reply->atom == XCB_ATOM_NONE) return std::nullopt;
    return reply->atom;
}

}  // namespace

std::string X11SessionBusSelection(const std::string& user, const std::string& machineId) {
    return kSelectionPrefix + user + "_" + machineId;
}

std::optional<std::string> MachineId() {
    if (std::optional<std::string> id = MachineIdIn("/var/lib/dbus/machine-id")) return id;
    return MachineIdIn("/etc/machine-id");
}

std::optional<std::string> X11AnnouncedSessionBus(const char* display) {
    const std::optional<std::string> user = UserName();
    const std::optional<std::string> machine = MachineId();
    if (!user || !machine) return std::nullopt;
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(display, nullptr));
    // xcb_connect returns a non-null object even on failure, which must still be disconnected;
    // only this call reveals the error.
    if (xcb_connection_has_error(connection.get()) != 0) return std::nullopt;

    const std::optional<xcb_atom_t> selection = ExistingAtom(connection.get(), X11SessionBusSelection(*user, *machine));
    if (!selection) return std::nullopt;
    const ReplyPointer<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection.get(), xcb_get_selection_owner(connection.get(), *selection), nullptr));
    if (owner == nullptr || owner->owner == XCB_WINDOW_NONE) return std::nullopt;

    const std::optional<xcb_atom_t> property = ExistingAtom(connection.get(), kAddressProperty);
    if (!property) return std::nullopt;
    const ReplyPointer<xcb_get_property_reply_t> value(xcb_get_property_reply(
        connection.get(),
        xcb_get_property(connection.get(), 0, owner->owner, *property, XCB_ATOM_STRING, 0, kAddressUnits), nullptr));
    // A missing property has type none and fails here. An address over 4096 bytes (1024 units of
    // 4) leaves bytes_after above zero and is refused, not truncated.
    if (value == nullptr || value->type != XCB_ATOM_STRING || value->format != 8 || value->bytes_after != 0)
        return std::nullopt;
    std::string address(static_cast<const char*>(xcb_get_property_value(value.get())),
                        static_cast<std::size_t>(xcb_get_property_value_length(value.get())));
    // The value carries its own length and may include a terminating zero, which would otherwise
    // stay inside the string.
    address.erase(std::find(address.begin(), address.end(), '\0'), address.end());
    if (address.empty()) return std::nullopt;
    return address;
}
