#pragma once
// SDL connects to the desktop's session bus (D-Bus) whenever one of its parts starts, for the
// screen saver and input methods. Where no bus is named and the user has none, libdbus would
// start one: it forks dbus-launch and waits for it, before the window can open, and a bus
// made for the game alone serves nothing (no screen saver or input method listens on it).
// While a NoSessionBusLaunch lives, such a launch is ruled out by naming a bus that does not
// exist, which fails at once; a named bus or the user's own is left to SDL as it is. SDL does
// not try again once its first try failed, so one is needed around SDL's first start only;
// the environment is put back when it goes, so the programs the game starts see it unchanged.
namespace eng {

// Whether libdbus would launch a session bus of its own: DBUS_SESSION_BUS_ADDRESS is not set
// and $XDG_RUNTIME_DIR holds no socket "bus" (the user's bus, where there is one).
[[nodiscard]] bool sessionBusWouldBeLaunched();

class NoSessionBusLaunch {
 public:
  // The address named meanwhile: a socket that cannot exist.
  static constexpr const char* kNoBus = "unix:path=/nonexistent/no-session-bus";

  NoSessionBusLaunch();
  ~NoSessionBusLaunch();
  NoSessionBusLaunch(const NoSessionBusLaunch&) = delete;
  NoSessionBusLaunch& operator=(const NoSessionBusLaunch&) = delete;

 private:
  bool named_ = false;  // whether kNoBus was set here, to be taken away again
};

}  // namespace eng
