/*
 * Names a bus that cannot exist for as long as a guard object lives, and only if a launch would
 * follow otherwise.
 */
#include "platform/core/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace eng {

namespace {
constexpr const char* kAddress = "DBUS_SESSION_BUS_ADDRESS";
}  // namespace

bool sessionBusWouldBeLaunched() {
  if (std::getenv(kAddress)) return false;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return true;
  struct stat about {};
  const std::string bus = std::string(runtime) + "/bus";
  return stat(bus.c_str(), &about) != 0 || !S_ISSOCK(about.st_mode);
}

NoSessionBusLaunch::NoSessionBusLaunch() {
  if (!sessionBusWouldBeLaunched()) return;
  named_ = ::setenv(kAddress, kNoBus, 1) == 0;
}

NoSessionBusLaunch::~NoSessionBusLaunch() {
  // Unsetting restores the environment in full: named_ is true only where the variable was absent
  // before.
  if (named_) ::unsetenv(kAddress);
}

}  // namespace eng
