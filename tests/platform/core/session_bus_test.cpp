#include "platform/core/session_bus.h"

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

#include "support/run_program.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ScopedEnvironment;
using testing_support::TempDir;

// A listening socket at `file`, as a user's session bus is; closed with the object.
class SocketFile {
 public:
  explicit SocketFile(const std::filesystem::path& file) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, file.c_str(), sizeof address.sun_path - 1);
    bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~SocketFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  SocketFile(const SocketFile&) = delete;
  SocketFile& operator=(const SocketFile&) = delete;
  bool bound() const { return bound_; }

 private:
  int fd_ = -1;
  bool bound_ = false;
};

enum class RuntimeDir { None, WithoutBus, WithBusSocket, WithBusFile };

struct Setting {
  const char* what;
  const char* address;  // DBUS_SESSION_BUS_ADDRESS, or null: not set
  RuntimeDir runtime;
  bool launches;
};

void PrintTo(const Setting& s, std::ostream* os) { *os << s.what; }

class SessionBus : public ::testing::TestWithParam<Setting> {};

// libdbus launches a bus only where none is named and the user has none; the guard names the
// missing bus then alone, and puts the environment back as it was.
TEST_P(SessionBus, ALaunchIsRuledOutWhereLibdbusWouldLaunchAndNowhereElse) {
  const Setting& s = GetParam();
  TempDir runtime;
  std::optional<SocketFile> socket;
  if (s.runtime == RuntimeDir::WithBusSocket) {
    socket.emplace(runtime / "bus");
    ASSERT_TRUE(socket->bound());
  }
  if (s.runtime == RuntimeDir::WithBusFile) std::ofstream(runtime / "bus") << "not a socket";
  ScopedEnvironment named{"DBUS_SESSION_BUS_ADDRESS", s.address};
  ScopedEnvironment dir{"XDG_RUNTIME_DIR", s.runtime == RuntimeDir::None ? nullptr : runtime.path().c_str()};
  EXPECT_EQ(eng::sessionBusWouldBeLaunched(), s.launches);
  // The address as it stands, or null when it is not set.
  auto address = [] { return std::getenv("DBUS_SESSION_BUS_ADDRESS"); };
  {
    const eng::NoSessionBusLaunch noLaunch;
    EXPECT_STREQ(address(), s.launches ? eng::NoSessionBusLaunch::kNoBus : s.address);
    EXPECT_FALSE(eng::sessionBusWouldBeLaunched());
  }
  EXPECT_STREQ(address(), s.address);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionBus,
    ::testing::Values(Setting{"no address, no runtime folder", nullptr, RuntimeDir::None, true},
                      Setting{"no address, a runtime folder without a bus", nullptr, RuntimeDir::WithoutBus, true},
                      Setting{"no address, a file named bus that is no socket", nullptr, RuntimeDir::WithBusFile, true},
                      Setting{"no address, the user's bus", nullptr, RuntimeDir::WithBusSocket, false},
                      Setting{"an address named", "unix:path=/run/some/bus", RuntimeDir::None, false},
                      Setting{"an address named beside the user's bus", "unix:path=/run/some/bus",
                              RuntimeDir::WithBusSocket, false}));

// The game's window start on a machine without a session bus: SDL starts (here on its
// offscreen driver, which the game refuses as no display) without dbus-launch being run.
// A stand-in dbus-launch on the PATH notes every run; an address naming libdbus's launch
// explicitly shows it would be found and run.
TEST(SessionBus, TheWindowStartRunsNoDbusLaunchWhereThereIsNoBus) {
  if (std::filesystem::exists("/usr/bin/dbus-launch"))
    GTEST_SKIP() << "libdbus runs the installed dbus-launch before any on the PATH";
  TempDir folder;
  std::filesystem::create_directories(folder / "bin");
  std::filesystem::create_directories(folder / "runtime");
  const std::filesystem::path launcher = folder / "bin" / "dbus-launch";
  const std::filesystem::path ran = folder / "ran";
  std::ofstream(launcher) << "#!/bin/sh\necho \"$@\" >> " << ran.string() << "\nexit 1\n";
  std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
  auto start = [&](const std::string& address) {
    const std::string environment = "env -u DBUS_SESSION_BUS_ADDRESS " + address +
                                    " XDG_RUNTIME_DIR=" + (folder / "runtime").string() +
                                    " DISPLAY=:9999 PATH=" + (folder / "bin").string() + ":\"$PATH\"";
    auto r = testing_support::runBrindle("--data-dir " + (folder / "data").string(), environment);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("no display found"), std::string::npos) << r.err;
    return std::filesystem::exists(ran);
  };
  EXPECT_FALSE(start(""));
  EXPECT_TRUE(start("DBUS_SESSION_BUS_ADDRESS=autolaunch:"));
}

}  // namespace
