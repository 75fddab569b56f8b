#pragma once
// Opens a web address with the system's handler (the browser, or a store app). The handler
// is started directly with the address as its one argument, never through a shell, so no
// character of an address can turn into a command; the game does not wait for it, and
// finished handlers are reaped once a frame.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/result.h"

namespace eng {

class Engine;

class AddressOpener {
 public:
  // Succeeds once the handler was started.
  using Open = std::function<Result<void>(const std::string& address)>;
  static constexpr const char* kHandler = "xdg-open";

  explicit AddressOpener(Engine& engine);

  Result<void> open(const std::string& address);
  // Tests put a recorder here; none goes back to starting the handler.
  void replace(Open open) { replacement_ = std::move(open); }
  // Handlers started and not yet reaped.
  std::size_t running() const { return children_.size(); }
  void reapFinished();

 private:
  Result<void> spawnHandler(const std::string& address);
  Open replacement_;
  std::vector<pid_t> children_;
};

AddressOpener& addressOpener();

}  // namespace eng
