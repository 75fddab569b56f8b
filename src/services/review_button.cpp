/*
 * Runs the store's review sequence as a coroutine that looks once per frame for each answer: first
 * the request, then the launch with the info it returned. A failure in either step is logged and
 * ends the run.
 */
#include "services/review_button.h"

#include "platform/core/engine.h"

namespace brindle {

void ReviewButton::askForReview() { startCoroutine(RequestReviews()); }

eng::Routine ReviewButton::RequestReviews() {
  eng::log("Reveiw Part 2");
  reviewManager = eng::createReviewManager();
  auto request = reviewManager->requestReviewFlow();
  while (!request->isDone) co_await eng::WaitFrame{};
  // The launch dereferences the info, so a request that brought none ends here too.
  if (request->error != eng::ReviewError::NoError || !request->info) {
    eng::log(std::string(eng::nameOf(request->error)));
    co_return;
  }
  reviewInfo = request->info;
  auto launch = reviewManager->launchReviewFlow(*reviewInfo);
  eng::log("Reveiw Part 3");
  while (!launch->isDone) co_await eng::WaitFrame{};
  reviewInfo.reset();
  if (launch->error == eng::ReviewError::NoError) {
    eng::log("Reveiw Part 4");
    co_return;
  }
  eng::log(std::string(eng::nameOf(launch->error)));
}

ENG_KIND(ReviewButton) { k.op("askForReview", &ReviewButton::askForReview); }

}  // namespace brindle
