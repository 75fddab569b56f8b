#pragma once
// Work started on a thread of its own for a result the starting thread wants later. On a
// machine whose every core is busy a new thread can wait for one well past the moment its
// result is wanted, while the thread that wants it is running: so the one that wants it does
// the work itself when no thread has begun it yet (that thread, once it runs, finds nothing
// left to do), and waits only for work already under way. Without threads (see threads.h),
// or when none can be had, the work is done when its result is first wanted.
//
// Dropped without its result, work not begun never runs, and work under way is waited for,
// so nothing it reads may go before it.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/core/threads.h"

namespace eng {

template <class T>
class WorkAhead {
 public:
  WorkAhead() = default;
  explicit WorkAhead(std::function<T()> work) : state_(std::make_shared<State>()) {
    state_->work = std::move(work);
    if (!threadsAllowed()) return;
    try {
      std::thread([state = state_] { runOnThread(*state); }).detach();
    } catch (const std::system_error&) {
      // No thread to be had: the work is done when its result is wanted.
    }
  }
  WorkAhead(WorkAhead&&) noexcept = default;
  WorkAhead& operator=(WorkAhead&& other) noexcept {
    drop();
    state_ = std::move(other.state_);
    return *this;
  }
  WorkAhead(const WorkAhead&) = delete;
  WorkAhead& operator=(const WorkAhead&) = delete;
  ~WorkAhead() { drop(); }

  // Whether there is a result still to be had.
  bool valid() const { return state_ != nullptr; }

  // The result, done here if no thread has begun it; afterwards not valid.
  T get() {
    std::shared_ptr<State> state = std::move(state_);
    std::unique_lock lock(state->mutex);
    if (state->stage == Stage::Waiting) {
      state->stage = Stage::Done;
      std::function<T()> work = std::move(state->work);
      lock.unlock();
      return work();
    }
    state->finished.wait(lock, [&] { return state->stage == Stage::Done; });
    return std::move(*state->result);
  }

 private:
  enum class Stage { Waiting, Working, Done };
  struct State {
    std::mutex mutex;
    std::condition_variable finished;
    Stage stage = Stage::Waiting;
    std::function<T()> work;
    std::optional<T> result;
  };

  static void runOnThread(State& state) {
    std::unique_lock lock(state.mutex);
    if (state.stage != Stage::Waiting) return;  // done by the one who wanted it, or dropped
    state.stage = Stage::Working;
    std::function<T()> work = std::move(state.work);
    lock.unlock();
    T result = work();
    lock.lock();
    state.result.emplace(std::move(result));
    state.stage = Stage::Done;
    state.finished.notify_all();
  }

  void drop() {
    if (!state_) return;
    std::unique_lock lock(state_->mutex);
    if (state_->stage == Stage::Waiting) {
      state_->stage = Stage::Done;
      std::function<T()> unused = std::move(state_->work);
      lock.unlock();  // what the work holds goes here, not on the thread
    } else {
      state_->finished.wait(lock, [&] { return state_->stage == Stage::Done; });
    }
    lock = {};
    state_.reset();
  }

  std::shared_ptr<State> state_;
};

}  // namespace eng
