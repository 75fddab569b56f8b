/*
 * Plays the part of a rewarded-video service in three steps: initialize, load, then show. Each
 * request is judged at once against the mode and the state left by earlier steps, and its answer
 * is queued for a later frame. The pump delivers those answers and then ends the running video
 * when its time is up or the player skips it. Success takes effect only on delivery, so a caller
 * must wait for one step's callback before starting the next.
 */
#include "platform/services/local_ads_service.h"

#include "platform/core/engine.h"
#include "platform/services/ads_stand_in_panel.h"

namespace eng {

LocalAdsService::LocalAdsService(Engine& engine) : engine_(engine) {
  engine.addInputHook([this] { pump(); });
}

void LocalAdsService::post(std::function<void()> deliver) {
  deliveries_.post(engine_.time().frameCount, std::move(deliver));
}

void LocalAdsService::initialize(const std::string& gameId, bool /*testMode*/,
                                 AdsListenerRef<AdsInitializationListener> listener) {
  // When off, requests get no answer at all, not even a failure.
  if (mode_ == AdsMode::Off) return;
  if (mode_ == AdsMode::FailInit || gameId.empty()) {
    // An empty identifier outranks the failing mode, so it is reported as an invalid argument in
    // either case.
    AdsInitializationError error =
        gameId.empty() ? AdsInitializationError::InvalidArgument : AdsInitializationError::InternalError;
    std::string message = gameId.empty() ? "no game identifier given" : "the stand-in is set to fail initialisation";
    post([listener, error, message] {
      if (auto* l = listener.get()) l->OnInitializationFailed(error, message);
    });
    return;
  }
  // Every request is answered, also when an earlier one already initialised the service.
  post([this, listener] {
    // Set on delivery: a load requested in the same frame as initialize still fails as not
    // initialised.
    initialized_ = true;
    if (auto* l = listener.get()) l->OnInitializationComplete();
  });
}

void LocalAdsService::load(const std::string& placementId, AdsListenerRef<AdsLoadListener> listener) {
  if (mode_ == AdsMode::Off) return;
  std::optional<AdsLoadError> error;
  std::string message;
  if (!initialized_) {
    error = AdsLoadError::Initialization;
    message = "the service is not initialised";
  } else if (placementId.empty()) {
    error = AdsLoadError::InvalidArgument;
    message = "no placement given";
  } else if (mode_ == AdsMode::FailLoad) {
    error = AdsLoadError::NoFill;
    message = "the stand-in is set to fail loading";
  }
  if (error) {
    post([listener, placementId, error, message] {
      if (auto* l = listener.get()) l->OnAdFailedToLoad(placementId, *error, message);
    });
    return;
  }
  post([this, listener, placementId] {
    // The placement counts as loaded only from here, just before its listener hears of it.
    loaded_.insert(placementId);
    if (auto* l = listener.get()) l->OnAdLoaded(placementId);
  });
}

void LocalAdsService::show(const std::string& placementId, AdsListenerRef<AdsShowListener> listener) {
  if (mode_ == AdsMode::Off) return;
  std::optional<AdsShowError> error;
  std::string message;
  if (!initialized_) {
    error = AdsShowError::NotInitialized;
    message = "the service is not initialised";
  } else if (video_) {
    error = AdsShowError::AlreadyShowing;
    message = "another video is showing";
  } else if (!loaded_.count(placementId)) {
    error = AdsShowError::NotReady;
    message = "the placement is not loaded";
  } else if (mode_ == AdsMode::FailShow) {
    error = AdsShowError::VideoPlayerError;
    message = "the stand-in is set to fail showing";
  }
  if (error) {
    post([listener, placementId, error, message] {
      if (auto* l = listener.get()) l->OnShowFailure(placementId, *error, message);
    });
    return;
  }
  // A loaded video is shown once; the next show needs a new load.
  loaded_.erase(placementId);
  // The video occupies the service from the request on, so a second show in the same frame gets
  // AlreadyShowing. An end time of -1 marks it as accepted but not started, and pump leaves it
  // alone until then.
  video_ = Video{placementId, listener, -1, {}};
  post([this, listener, placementId] {
    // The time runs from delivery, not from the request: started at 10.0, the video ends at 11.0.
    video_->endsAt = engine_.time().unscaledTime + kVideoSeconds;
    video_->panel = openAdsStandInPanel(engine_, video_->endsAt, kVideoSeconds);
    if (auto* l = listener.get()) l->OnShowStart(placementId);
  });
}

void LocalAdsService::pump() {
  deliveries_.deliverDue(engine_.time().frameCount);

  if (!video_ || video_->endsAt < 0) return;
  AdsStandInPanel* panel = video_->panel.get();
  bool skippedByPlayer = engine_.input().getBackDown() || (panel && panel->skipPressed);
  // The small margin absorbs rounding in summed frame times: with an end at 11.0, a clock of
  // 10.9999999995 already counts as reached.
  if (!skippedByPlayer && engine_.time().unscaledTime < video_->endsAt - 1e-9) return;
  // The video is taken out and cleared before the listener is called, so a show requested from
  // inside OnShowComplete does not meet the finished one.
  Video finished = *video_;
  video_.reset();
  if (panel) engine_.destroy(&panel->gameObject());
  // In Skip mode the video still runs its full time; only the reported state differs.
  AdsShowCompletionState state =
      skippedByPlayer || mode_ == AdsMode::Skip ? AdsShowCompletionState::Skipped : AdsShowCompletionState::Completed;
  if (auto* l = finished.listener.get()) l->OnShowComplete(finished.placementId, state);
}

}  // namespace eng
