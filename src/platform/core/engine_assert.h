#pragma once
// A check of a precondition whose failure is a programming error, never bad input: always
// compiled in (release builds define NDEBUG too), it prints "FILE:LINE: assertion failed:
// CONDITION" to standard error and aborts. Bad files and refused system calls return eng::Result.
#include <cstdio>
#include <cstdlib>

namespace eng {

[[noreturn]] inline void failAssertion(const char* file, int line, const char* condition) {
  std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace eng

// A message rides along in the condition: ENG_ASSERT(index < size && "index past the end").
#define ENG_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : ::eng::failAssertion(__FILE__, __LINE__, #condition))
