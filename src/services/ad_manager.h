#pragma once
// The rewarded video of the win screen: keeps one video loaded, shows it on request, and
// after a video watched to the end credits the level with one leaf more than it earned.
#include <string>

#include "platform/core/component.h"
#include "platform/services/ads_service.h"

namespace brindle {

class AdManager : public eng::Component,
                  public eng::AdsInitializationListener,
                  public eng::AdsLoadListener,
                  public eng::AdsShowListener {
 public:
  // The game identifier the ads service issued for this game.
  std::string playstoreId = "4917203";
  std::string rewardAd = "OneLeave";
  bool isTestAd = false;
  // The service is only started where it exists; our builds set it in the level prefab.
  bool isPlayStore = false;
  // The leaves the level just won earned; set by the win.
  int reachedLeaves = 0;
  bool rewardedAdRdy = false;

  void Start() override;

  void InitializeAds();
  void LoadRewardedAd();
  void ShowRewardedAd();
  bool CheckIFAdsReady() const { return rewardedAdRdy; }
  // From the show request until the end of the frame in which its outcome arrives (a skip
  // by the back key arrives in the key's own frame): the video owns the back key meanwhile.
  bool isShowingVideo() const;

  void OnInitializationComplete() override;
  void OnInitializationFailed(eng::AdsInitializationError error, const std::string& message) override;
  void OnAdLoaded(const std::string& placementId) override;
  void OnAdFailedToLoad(const std::string& placementId, eng::AdsLoadError error, const std::string& message) override;
  void OnShowFailure(const std::string& placementId, eng::AdsShowError error, const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& placementId) override;
  void OnShowComplete(const std::string& placementId, eng::AdsShowCompletionState state) override;

 private:
  void videoOver();
  bool showingVideo_ = false;
  long videoOverFrame_ = -1;
};

}  // namespace brindle
