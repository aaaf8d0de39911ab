#pragma once
// The desktop's session message bus, as a process finds it. A D-Bus library that
// is asked for the session bus and finds none announced starts one of its own
// ("autolaunch"); with the X11 launcher installed and a home that cannot be
// written, the launcher waits seconds before it gives up. Qt's accessibility
// bridge and the desktop's platform theme both ask for the session bus at start.

// The address that DisableUnannouncedSessionBus announces: a transport that no
// D-Bus library knows, so that each refuses it at once.
inline constexpr char kNoSessionBusAddress[] = "disabled:";

// Where no session bus is announced, neither by DBUS_SESSION_BUS_ADDRESS (set and
// not empty) nor by a socket of this user at $XDG_RUNTIME_DIR/bus, looks for one
// that the X11 launcher announced on $DISPLAY (session_bus_x11.h) and sets
// DBUS_SESSION_BUS_ADDRESS to its address; where there is none either, to
// kNoSessionBusAddress, so that no library of this process autolaunches a bus.
// An announced bus is left as it is. Nothing is started. Call it before any
// thread starts.
void DisableUnannouncedSessionBus();
