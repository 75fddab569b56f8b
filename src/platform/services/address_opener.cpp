/*
 * Starts a handler process for an address and collects its exit status later. open calls the
 * replacement if one is set, otherwise it spawns the handler and stores the process id in
 * children_; reapFinished, run by the input hook, drops the ids of processes that have ended.
 */
#include "platform/services/address_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/core/engine.h"

extern char** environ;

namespace eng {

AddressOpener::AddressOpener(Engine& engine) {
  // The hook captures this, so the opener must not be moved, and must live as long as the engine
  // runs its hooks.
  engine.addInputHook([this] { reapFinished(); });
}

Result<void> AddressOpener::open(const std::string& address) {
  if (address.empty()) return Error{"no address given"};
  return replacement_ ? replacement_(address) : spawnHandler(address);
}

Result<void> AddressOpener::spawnHandler(const std::string& address) {
  std::string program = kHandler;
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  int error = ::posix_spawnp(&child, kHandler, nullptr, nullptr, argv, environ);
  if (error != 0) return Error{std::string("cannot start ") + kHandler + ": " + std::strerror(error), error};
  children_.push_back(child);
  return {};
}

void AddressOpener::reapFinished() {
  std::erase_if(children_, [](pid_t child) {
    int status = 0;
    pid_t done = ::waitpid(child, &status, WNOHANG);
    // With WNOHANG, 0 means still running, so the id stays for a later call.
    if (done == 0) return false;
    if (done == child && WIFEXITED(status) && WEXITSTATUS(status) != 0)
      log(std::string(kHandler) + " ended with status " + std::to_string(WEXITSTATUS(status)));
    return true;  // finished, or not ours to wait for any more
  });
}

AddressOpener& addressOpener() { return Engine::current().extension<AddressOpener>(); }

}  // namespace eng
