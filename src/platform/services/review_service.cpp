/*
 * Answers review requests and launches with an outcome picked from a configurable mode. Managers
 * are thin handles that pass both steps to one service per engine, so they share its mode and its
 * pending list. Starting a step fixes the outcome at once; the input hook marks the operation done
 * in a later frame, and callers are expected to poll isDone until then.
 */
#include "platform/services/review_service.h"

#include <vector>

#include "platform/core/engine.h"

namespace eng {

namespace {

constexpr std::pair<ReviewMode, std::string_view> kModeNames[] = {
    {ReviewMode::Ok, "ok"},
    {ReviewMode::RequestError, "request-error"},
    {ReviewMode::LaunchError, "launch-error"},
    {ReviewMode::NoStore, "no-store"},
};

// The stand-in of one engine: its mode, and the operations that finish next frame.
class LocalReviewService {
 public:
  explicit LocalReviewService(Engine& engine) : engine_(engine) {
    // The hook holds `this`, so the service has to stay at its address for as long as the engine
    // runs its hooks.
    engine.addInputHook([this] { finishDue(); });
  }

  ReviewMode mode = ReviewMode::NoStore;

  std::shared_ptr<const ReviewOperation> start(bool isLaunch) {
    auto operation = std::make_shared<ReviewOperation>();
    ReviewError error = ReviewError::NoError;
    // Without a store both steps fail; the other two error modes each fail one step and let the
    // other succeed, so a launch error can be reached through a good request.
    if (mode == ReviewMode::NoStore)
      error = ReviewError::StoreNotFound;
    else if (mode == ReviewMode::RequestError && !isLaunch)
      error = ReviewError::RequestError;
    else if (mode == ReviewMode::LaunchError && isLaunch)
      error = ReviewError::LaunchError;
    operation->error = error;
    if (error == ReviewError::NoError && !isLaunch) operation->info = ReviewInfo{engine_.time().frameCount};
    // An operation started in frame 120 is due in 121, so a hook still to run in 120 leaves it
    // alone. The error is already set by now, so it means nothing to a caller before isDone.
    pending_.push_back({engine_.time().frameCount + 1, operation});
    return operation;
  }

 private:
  struct Pending {
    long doneInFrame;
    std::shared_ptr<ReviewOperation> operation;
  };
  void finishDue() {
    const long frame = engine_.time().frameCount;
    // The list shares ownership, so an operation finishes even if its caller has dropped it.
    std::erase_if(pending_, [frame](Pending& p) {
      if (p.doneInFrame > frame) return false;
      p.operation->isDone = true;
      return true;
    });
  }

  Engine& engine_;
  std::vector<Pending> pending_;
};

class LocalReviewManager : public ReviewManager {
 public:
  explicit LocalReviewManager(LocalReviewService& service) : service_(service) {}
  std::shared_ptr<const ReviewOperation> requestReviewFlow() override { return service_.start(false); }
  std::shared_ptr<const ReviewOperation> launchReviewFlow(const ReviewInfo&) override { return service_.start(true); }

 private:
  LocalReviewService& service_;
};

}  // namespace

std::string_view nameOf(ReviewError error) {
  switch (error) {
    case ReviewError::NoError:
      return "NoError";
    case ReviewError::RequestError:
      return "RequestError";
    case ReviewError::LaunchError:
      return "LaunchError";
    case ReviewError::StoreNotFound:
      return "StoreNotFound";
  }
  return "NoError";
}

std::optional<ReviewMode> parseReviewMode(std::string_view text) {
  for (auto [mode, name] : kModeNames)
    if (name == text) return mode;
  return std::nullopt;
}

std::unique_ptr<ReviewManager> createReviewManager() {
  return std::make_unique<LocalReviewManager>(Engine::current().extension<LocalReviewService>());
}

// Affects only operations started afterwards; pending ones keep the outcome they were given.
void setReviewMode(ReviewMode mode) { Engine::current().extension<LocalReviewService>().mode = mode; }

}  // namespace eng
