/*
 * Drives the rewarded video through the ads service, which reports back to this object as the
 * listener. A successful start loads the video, a finished load marks it ready, and the start of a
 * showing asks for the next one. A completed showing sends the win's leaves plus one to the
 * level's save and its star animation. The request and its outcome also keep the state that
 * isShowingVideo answers from.
 */
#include "services/ad_manager.h"

#include "level/player_collider.h"
#include "level/star_calculation.h"
#include "platform/core/engine.h"
#include "shared/tags.h"

namespace brindle {

void AdManager::Start() {
  isTestAd = false;
  InitializeAds();
}

void AdManager::InitializeAds() {
  // With the flag off the service is not started here, so no success callback comes to load a
  // video.
  if (!isPlayStore) return;
  eng::adsService().initialize(playstoreId, isTestAd, this);
}

void AdManager::LoadRewardedAd() { eng::adsService().load(rewardAd, this); }

void AdManager::ShowRewardedAd() {
  // Set before the call, so an outcome reported from inside show() would still have the last word.
  showingVideo_ = true;
  eng::adsService().show(rewardAd, this);
}

bool AdManager::isShowingVideo() const {
  // An outcome in frame 500 keeps this true through frame 500 and false from 501 on.
  return showingVideo_ || videoOverFrame_ == eng::Engine::current().time().frameCount;
}

void AdManager::videoOver() {
  showingVideo_ = false;
  videoOverFrame_ = eng::Engine::current().time().frameCount;
}

void AdManager::OnInitializationComplete() {
  eng::log("Init Success");
  LoadRewardedAd();
}

void AdManager::OnInitializationFailed(eng::AdsInitializationError error, const std::string& message) {
  eng::log("Init Failed: [" + std::string(eng::nameOf(error)) + "]: " + message);
}

void AdManager::OnAdLoaded(const std::string& placementId) {
  eng::log("Load Success: " + placementId);
  if (placementId == rewardAd) rewardedAdRdy = true;
}

void AdManager::OnAdFailedToLoad(const std::string& placementId, eng::AdsLoadError error, const std::string& message) {
  eng::log("Load Failed: [" + std::string(eng::nameOf(error)) + ":" + placementId + "] " + message);
  if (placementId == rewardAd) rewardedAdRdy = false;
}

void AdManager::OnShowFailure(const std::string&, eng::AdsShowError error, const std::string& message) {
  videoOver();
  eng::log("OnShowFailure: [" + std::string(eng::nameOf(error)) + "]: " + message);
}

void AdManager::OnShowStart(const std::string& placementId) {
  eng::log("OnShowStart: " + placementId);
  if (placementId != rewardAd) return;
  // The next video loads while this one plays.
  rewardedAdRdy = false;
  // The ready flag goes down before this call, so a load answered at once would not have its mark
  // overwritten.
  LoadRewardedAd();
}

void AdManager::OnShowClick(const std::string& placementId) { eng::log("OnShowClick: " + placementId); }

void AdManager::OnShowComplete(const std::string& placementId, eng::AdsShowCompletionState state) {
  // Comes before the placement check: any showing that ends must release isShowingVideo, but only
  // rewardAd earns a leaf.
  videoOver();
  if (placementId != rewardAd) return;
  eng::Engine& engine = eng::Engine::current();
  eng::log("OnShowComplete: [" + std::string(eng::nameOf(state)) + "]: " + placementId);
  // The reward is offered once per win, whatever the outcome.
  if (eng::GameObject* button = engine.findWithTag(tag::RewardVideoButton)) button->setActive(false);
  switch (state) {
    case eng::AdsShowCompletionState::Skipped:
    case eng::AdsShowCompletionState::Unknown:
      return;
    case eng::AdsShowCompletionState::Completed: {
      // A win with 1 leaf is credited as 2; save and animation get the same total so that they
      // agree.
      const int leaves = reachedLeaves + 1;
      if (PlayerCollider* body = engine.findObjectOfType<PlayerCollider>()) body->UnlockChapterAndSave(leaves);
      if (StarCalculation* stars = engine.findObjectOfType<StarCalculation>()) stars->PlayRewardVideoAnimation(leaves);
      eng::log("AdManager: +1 Leave");
      return;
    }
  }
  // Reached only by a state outside the three cases, since each of them returns.
  eng::log("AdMAnager: Ads Finished Error");
}

ENG_KIND(AdManager) {
  k.field("playstoreId", &AdManager::playstoreId);
  k.field("rewardAd", &AdManager::rewardAd);
  k.field("isPlayStore", &AdManager::isPlayStore);
  k.field("reachedLeaves", &AdManager::reachedLeaves);
  k.op("InitializeAds", &AdManager::InitializeAds);
  k.op("LoadRewardedAd", &AdManager::LoadRewardedAd);
  k.op("ShowRewardedAd", &AdManager::ShowRewardedAd);
}

}  // namespace brindle
