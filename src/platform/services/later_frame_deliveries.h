#pragma once
// The results of an outside service, held back to a later frame than their request, as a real
// client's arrive; delivered in the order they were posted, on the main thread.
#include <deque>
#include <functional>

namespace eng {

class LaterFrameDeliveries {
 public:
  // `frame` is the frame of the request: the result waits for a later one.
  void post(long frame, std::function<void()> deliver) { pending_.push_back({frame + 1, std::move(deliver)}); }

  // Runs what is due by `frame`; results posted while delivering wait for a later frame.
  void deliverDue(long frame) {
    std::size_t due = 0;
    while (due < pending_.size() && pending_[due].notBeforeFrame <= frame) ++due;
    for (std::size_t i = 0; i < due; ++i) {
      auto deliver = std::move(pending_.front().deliver);
      pending_.pop_front();
      deliver();
    }
  }

 private:
  struct Delivery {
    long notBeforeFrame;
    std::function<void()> deliver;
  };
  std::deque<Delivery> pending_;
};

}  // namespace eng
