#pragma once
// The session bus that the X11 bus launcher announces on an X display: the
// launcher owns a selection named after the user and the machine, and keeps the
// bus's address in a property of the owning window. A D-Bus library that finds
// no address autolaunches the launcher, which reads the same selection first.
#include <optional>
#include <string>

// The selection's name: "_DBUS_SESSION_BUS_SELECTION_<user>_<machine id>".
std::string X11SessionBusSelection(const std::string& user, const std::string& machineId);

// This machine's D-Bus id as a D-Bus library reads it: the 32 hexadecimal digits
// of /var/lib/dbus/machine-id, else of /etc/machine-id; none where neither holds one.
std::optional<std::string> MachineId();

// The address announced on the X display `display` (null: $DISPLAY) for this
// user on this machine, asked without starting anything: none where the display
// cannot be opened or nobody owns the selection.
std::optional<std::string> X11AnnouncedSessionBus(const char* display);
