#pragma once
// The app store's in-app review flow: request a flow, then launch it. Both steps are
// operations that finish in a later frame; whether a rating card was shown stays with the
// store. The local stand-in has no store: it answers StoreNotFound unless told otherwise
// (--service review=ok|request-error|launch-error|no-store).
#include <memory>
#include <optional>
#include <string_view>

namespace eng {

enum class ReviewError { NoError, RequestError, LaunchError, StoreNotFound };
// The names the log prints: "NoError", "RequestError", "LaunchError", "StoreNotFound".
std::string_view nameOf(ReviewError error);

// What a successful request hands to the launch.
struct ReviewInfo {
  long requestedInFrame = 0;
};

struct ReviewOperation {
  bool isDone = false;
  ReviewError error = ReviewError::NoError;
  std::optional<ReviewInfo> info;  // set by a request that ended with no error
};

class ReviewManager {
 public:
  virtual ~ReviewManager() = default;
  virtual std::shared_ptr<const ReviewOperation> requestReviewFlow() = 0;
  virtual std::shared_ptr<const ReviewOperation> launchReviewFlow(const ReviewInfo& info) = 0;
};

enum class ReviewMode { Ok, RequestError, LaunchError, NoStore };
std::optional<ReviewMode> parseReviewMode(std::string_view text);

// A new manager of the current engine's review service.
std::unique_ptr<ReviewManager> createReviewManager();
void setReviewMode(ReviewMode mode);

}  // namespace eng
