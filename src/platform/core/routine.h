#pragma once
// Step routines: C++20 coroutines that run a little each frame on the main thread.
//
//   eng::Routine Shrink() {
//     for (int i = 0; i < 10; ++i) { scale -= 0.1f; co_await eng::WaitFrame{}; }
//     co_await eng::WaitSeconds{2};
//   }
//   startCoroutine(Shrink());
//
// Starting a routine runs it up to its first wait. WaitSeconds counts game (scaled) time;
// WaitFrame resumes in the next frame's routine phase.
#include <exception>
#include <utility>

#include "platform/core/coroutine.h"

namespace eng {

struct RoutineWait {
  enum class Kind { None, Frame, Seconds } kind = Kind::None;
  double seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine{coro::coroutine_handle<promise_type>::from_promise(*this)}; }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Runs until the next wait or the end.
  void resume() {
    if (!done()) {
      handle_.promise().wait = {};
      handle_.resume();
    }
  }
  const RoutineWait& wait() const { return handle_.promise().wait; }

 private:
  void destroy() {
    if (handle_) {
      handle_.destroy();
      handle_ = {};
    }
  }
  Handle handle_;
};

struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {RoutineWait::Kind::Frame, 0}; }
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {RoutineWait::Kind::Seconds, seconds}; }
  void await_resume() const noexcept {}
};

}  // namespace eng
