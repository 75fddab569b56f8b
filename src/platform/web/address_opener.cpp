// In the browser an address opens in a new tab. Browsers let a page do that only shortly after
// a press or a touch, which is when the game asks (a button of the review prompt).
#include "platform/services/address_opener.h"

#include <emscripten.h>

#include "platform/core/engine.h"

namespace eng {

AddressOpener::AddressOpener(Engine&) {}

Result<void> AddressOpener::open(const std::string& address) {
  if (address.empty()) return Error{"no address given"};
  return replacement_ ? replacement_(address) : spawnHandler(address);
}

Result<void> AddressOpener::spawnHandler(const std::string& address) {
  const int opened =
      EM_ASM_INT({ return window.open(UTF8ToString($0), "_blank", "noopener") ? 1 : 0; }, address.c_str());
  // With "noopener" the browser gives no window back even when the tab opened.
  (void)opened;
  return {};
}

void AddressOpener::reapFinished() {}  // a tab is no process of ours

AddressOpener& addressOpener() { return Engine::current().extension<AddressOpener>(); }

}  // namespace eng
