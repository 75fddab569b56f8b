#include "platform/core/work_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/threads.h"

namespace {

using eng::WorkAhead;

// A flag one thread raises and another waits for.
class Signal {
 public:
  void raise() {
    std::lock_guard hold(mutex_);
    raised_ = true;
    changed_.notify_all();
  }
  void wait() {
    std::unique_lock hold(mutex_);
    changed_.wait(hold, [&] { return raised_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool raised_ = false;
};

// Work begun on its thread is waited for, and its result comes from there.
TEST(WorkAhead, WorkUnderWayIsWaitedForAndItsResultKept) {
  Signal begun, goOn;
  std::thread::id doneOn;
  WorkAhead<std::string> work([&] {
    doneOn = std::this_thread::get_id();
    begun.raise();
    goOn.wait();
    return std::string("rendered");
  });
  ASSERT_TRUE(work.valid());
  begun.wait();
  std::thread release([&] { goOn.raise(); });
  EXPECT_EQ(work.get(), "rendered");
  release.join();
  EXPECT_NE(doneOn, std::this_thread::get_id());
  EXPECT_FALSE(work.valid());
}

// Wanted at once, over and over, every piece of work is done exactly once, by its thread or
// by the one that wants it, whichever comes first.
TEST(WorkAhead, EachPieceOfWorkIsDoneOnceWhoeverGetsToItFirst) {
  constexpr int kPieces = 400;
  std::vector<std::atomic<int>> runs(kPieces);
  for (int i = 0; i < kPieces; ++i) {
    WorkAhead<int> work([&, i] {
      runs[static_cast<std::size_t>(i)]++;
      return i * 3;
    });
    ASSERT_EQ(work.get(), i * 3);
  }
  for (int i = 0; i < kPieces; ++i) EXPECT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << i;
}

// Without threads the work is done by whoever wants it, when it is wanted, and never when
// it is dropped unwanted.
TEST(WorkAhead, WithoutThreadsTheWorkIsDoneWhenWantedAndNeverWhenDropped) {
  eng::setThreadsAllowed(false);
  int runs = 0;
  std::thread::id doneOn;
  {
    WorkAhead<int> wanted([&] {
      ++runs;
      doneOn = std::this_thread::get_id();
      return 7;
    });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(wanted.get(), 7);
    EXPECT_EQ(doneOn, std::this_thread::get_id());
    WorkAhead<int> unwanted([&] { return ++runs; });
  }
  eng::setThreadsAllowed(true);
  EXPECT_EQ(runs, 1);
}

// Dropped while under way, the work is waited for: nothing it reads may go before it ends.
TEST(WorkAhead, DroppedWhileUnderWayItIsWaitedFor) {
  Signal begun, goOn;
  std::atomic<bool> finished{false};
  auto work = std::make_unique<WorkAhead<int>>([&] {
    begun.raise();
    goOn.wait();
    finished = true;
    return 1;
  });
  begun.wait();
  std::thread release([&] { goOn.raise(); });
  work.reset();
  EXPECT_TRUE(finished.load());
  release.join();
  // Replaced by other work, the first is dropped the same way.
  Signal begunAgain, goOnAgain;
  std::atomic<bool> firstFinished{false};
  WorkAhead<int> slot([&] {
    begunAgain.raise();
    goOnAgain.wait();
    firstFinished = true;
    return 1;
  });
  begunAgain.wait();
  std::thread releaseAgain([&] { goOnAgain.raise(); });
  slot = WorkAhead<int>([] { return 2; });
  EXPECT_TRUE(firstFinished.load());
  releaseAgain.join();
  EXPECT_EQ(slot.get(), 2);
}

}  // namespace
