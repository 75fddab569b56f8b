/*
 * Converts the ads enums to names, parses the mode names and gives access to the current engine's
 * ads service. The mode names sit in one table that is read in both directions, while the other
 * enums are named by switches. adsService and setAdsMode fetch the same LocalAdsService extension,
 * so a mode set through one governs the service returned by the other.
 */
#include "platform/services/ads_service.h"

#include "platform/core/engine.h"
#include "platform/services/local_ads_service.h"

namespace eng {

// Unknown shares the final return with values outside the enum. Without a default label, compilers
// can warn when a new enumerator has no case.
std::string_view nameOf(AdsInitializationError error) {
  switch (error) {
    case AdsInitializationError::InternalError:
      return "InternalError";
    case AdsInitializationError::InvalidArgument:
      return "InvalidArgument";
    case AdsInitializationError::Unknown:
      break;
  }
  return "Unknown";
}

std::string_view nameOf(AdsLoadError error) {
  switch (error) {
    case AdsLoadError::Initialization:
      return "Initialization";
    case AdsLoadError::NoFill:
      return "NoFill";
    case AdsLoadError::InvalidArgument:
      return "InvalidArgument";
    case AdsLoadError::Unknown:
      break;
  }
  return "Unknown";
}

std::string_view nameOf(AdsShowError error) {
  switch (error) {
    case AdsShowError::NotInitialized:
      return "NotInitialized";
    case AdsShowError::NotReady:
      return "NotReady";
    case AdsShowError::VideoPlayerError:
      return "VideoPlayerError";
    case AdsShowError::AlreadyShowing:
      return "AlreadyShowing";
    case AdsShowError::Unknown:
      break;
  }
  return "Unknown";
}

std::string_view nameOf(AdsShowCompletionState state) {
  switch (state) {
    case AdsShowCompletionState::Skipped:
      return "Skipped";
    case AdsShowCompletionState::Completed:
      return "Completed";
    case AdsShowCompletionState::Unknown:
      break;
  }
  return "Unknown";
}

namespace {
// A new mode needs a row here; without one parseAdsMode cannot produce it and nameOf reports it as
// "complete".
constexpr std::pair<AdsMode, std::string_view> kModeNames[] = {
    {AdsMode::Complete, "complete"},  {AdsMode::Skip, "skip"},          {AdsMode::FailInit, "fail-init"},
    {AdsMode::FailLoad, "fail-load"}, {AdsMode::FailShow, "fail-show"}, {AdsMode::Off, "off"},
};

}  // namespace

// The match is exact and case-sensitive: "skip" gives Skip, while "Skip" gives nullopt.
std::optional<AdsMode> parseAdsMode(std::string_view text) {
  for (auto [mode, name] : kModeNames)
    if (name == text) return mode;
  return std::nullopt;
}

std::string_view nameOf(AdsMode mode) {
  for (auto [m, name] : kModeNames)
    if (m == mode) return name;
  return "complete";
}

AdsService& adsService() { return Engine::current().extension<LocalAdsService>(); }

void setAdsMode(AdsMode mode) { Engine::current().extension<LocalAdsService>().setMode(mode); }

}  // namespace eng
