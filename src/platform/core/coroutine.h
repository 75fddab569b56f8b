#pragma once
// The coroutine types the step routines use, from <coroutine> where the standard library
// has it, and otherwise (libc++ 13, which the browser build's compiler comes with) from its
// forerunner <experimental/coroutine>, which the compiler's coroutines accept as well.
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::coro
#else
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::coro
#endif
