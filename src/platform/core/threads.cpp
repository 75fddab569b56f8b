/*
 * Joins a compile-time answer with a run-time switch, so a build without threads stays without
 * them whatever the environment or a test asks for.
 */
#include "platform/core/threads.h"

#include <atomic>
#include <cstdlib>
#include <string_view>

namespace eng {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kBuiltWithThreads = false;
#else
constexpr bool kBuiltWithThreads = true;
#endif

bool allowedByEnvironment() {
  const char* value = std::getenv("BRINDLE_THREADS");
  // Only the exact text "off" counts; "OFF" or an empty value leaves threads on.
  return !(value && std::string_view(value) == "off");
}

std::atomic<bool> allowed{allowedByEnvironment()};

}  // namespace

bool threadsAllowed() { return kBuiltWithThreads && allowed.load(std::memory_order_relaxed); }

void setThreadsAllowed(bool on) { allowed.store(on, std::memory_order_relaxed); }

}  // namespace eng
