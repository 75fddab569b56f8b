#pragma once
// Counts every heap allocation of the program, for the benchmarks whose goal is a step that
// allocates nothing; malloc and free do the work. A program may replace the global operator
// new and delete once, so only the one source file of a benchmark program includes this.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_support {

inline std::atomic<long> allocations{0};

inline long allocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace bench_support

// Replacements of the global functions may not be inline: defined here for that one file.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  bench_support::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
