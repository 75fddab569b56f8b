#pragma once
// Asks the store for its in-app review card: when a button bound to it is pressed, and
// when level 20 is won. The store alone decides whether the card is shown.
#include <memory>
#include <optional>

#include "platform/core/component.h"
#include "platform/services/review_service.h"

namespace brindle {

class ReviewButton : public eng::Component {
 public:
  // Made anew by every run of the review sequence.
  std::unique_ptr<eng::ReviewManager> reviewManager;
  // Held from the request to the launch.
  std::optional<eng::ReviewInfo> reviewInfo;

  void askForReview();
  eng::Routine RequestReviews();
};

}  // namespace brindle
