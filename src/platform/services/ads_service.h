#pragma once
// The rewarded-video ads service: initialise with a game identifier, load a placement,
// show it. Every result comes back through a listener on the main thread in a later
// frame, as a real client's would. Listeners are held through handles that read as
// none once their component is destroyed, so a result that arrives after a scene
// change is dropped instead of reaching freed memory.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/object.h"

namespace eng {

enum class AdsInitializationError { Unknown, InternalError, InvalidArgument };
enum class AdsLoadError { Unknown, Initialization, NoFill, InvalidArgument };
enum class AdsShowError { Unknown, NotInitialized, NotReady, VideoPlayerError, AlreadyShowing };
enum class AdsShowCompletionState { Skipped, Completed, Unknown };

// The names the log lines print.
std::string_view nameOf(AdsInitializationError error);
std::string_view nameOf(AdsLoadError error);
std::string_view nameOf(AdsShowError error);
std::string_view nameOf(AdsShowCompletionState state);

class AdsInitializationListener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdsInitializationError error, const std::string& message) = 0;

 protected:
  ~AdsInitializationListener() = default;
};

class AdsLoadListener {
 public:
  virtual void OnAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdFailedToLoad(const std::string& placementId, AdsLoadError error, const std::string& message) = 0;

 protected:
  ~AdsLoadListener() = default;
};

class AdsShowListener {
 public:
  virtual void OnShowFailure(const std::string& placementId, AdsShowError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, AdsShowCompletionState state) = 0;

 protected:
  ~AdsShowListener() = default;
};

// A listener role of an engine object (normally a component implementing it).
template <class Listener>
class AdsListenerRef {
 public:
  AdsListenerRef() = default;
  template <class T>
  AdsListenerRef(T* owner) : owner_(owner), listener_(owner) {}
  // None once the owner is destroyed.
  Listener* get() const { return owner_.get() ? listener_ : nullptr; }

 private:
  Ref<Object> owner_;
  Listener* listener_ = nullptr;
};

class AdsService {
 public:
  virtual ~AdsService() = default;
  virtual void initialize(const std::string& gameId, bool testMode,
                          AdsListenerRef<AdsInitializationListener> listener) = 0;
  virtual void load(const std::string& placementId, AdsListenerRef<AdsLoadListener> listener) = 0;
  virtual void show(const std::string& placementId, AdsListenerRef<AdsShowListener> listener) = 0;
};

// How the local stand-in answers: "complete" (the default) watches every video to the
// end, "skip" skips it, "fail-init", "fail-load" and "fail-show" fail that step, "off"
// never answers at all (no service on the device).
enum class AdsMode { Complete, Skip, FailInit, FailLoad, FailShow, Off };
std::optional<AdsMode> parseAdsMode(std::string_view text);
std::string_view nameOf(AdsMode mode);

// The ads service of the current engine: the local stand-in, created on first use.
AdsService& adsService();
// Chooses how the current engine's stand-in answers from now on.
void setAdsMode(AdsMode mode);

}  // namespace eng
