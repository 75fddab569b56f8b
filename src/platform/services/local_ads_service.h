#pragma once
// The local stand-in for the rewarded-video service. It keeps no account and shows no
// real advert: a "video" is a fixed stretch of unscaled time, shown as a panel that says
// so and counts down, that ends completed, or skipped when the mode says so or the player
// presses its Skip button or Escape. Which step fails, if any, is chosen by its mode, so
// every path of the game can be run here.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "platform/core/object.h"
#include "platform/services/ads_service.h"
#include "platform/services/later_frame_deliveries.h"

namespace eng {

class Engine;
class AdsStandInPanel;

class LocalAdsService : public AdsService {
 public:
  // Unscaled seconds from the show start to its completion.
  static constexpr double kVideoSeconds = 1.0;

  // Made by the engine as its extension; pumps itself once a frame from then on.
  explicit LocalAdsService(Engine& engine);

  void setMode(AdsMode mode) { mode_ = mode; }
  AdsMode mode() const { return mode_; }

  void initialize(const std::string& gameId, bool testMode,
                  AdsListenerRef<AdsInitializationListener> listener) override;
  void load(const std::string& placementId, AdsListenerRef<AdsLoadListener> listener) override;
  void show(const std::string& placementId, AdsListenerRef<AdsShowListener> listener) override;

  // Delivers what is due; runs once a frame after the frame's input.
  void pump();

 private:
  struct Video {
    std::string placementId;
    AdsListenerRef<AdsShowListener> listener;
    double endsAt;
    Ref<AdsStandInPanel> panel;
  };
  // Results never arrive in the frame of their request.
  void post(std::function<void()> deliver);

  Engine& engine_;
  AdsMode mode_ = AdsMode::Complete;
  bool initialized_ = false;
  std::set<std::string> loaded_;
  std::optional<Video> video_;
  LaterFrameDeliveries deliveries_;
};

}  // namespace eng
