#pragma once
// Texts the game shows the same in every language.
namespace brindle::fixed_texts {

inline constexpr const char* kOn = "On";
inline constexpr const char* kOff = "Off";
inline constexpr const char* kLogIn = "Log In";
inline constexpr const char* kLogOut = "Log Out";
inline constexpr const char* kGameLoaded = "Game Loaded";
// Toasts of the cloud save.
inline constexpr const char* kGameSaved = "Game Saved";
inline constexpr const char* kRequestFail = "Request Fail";
inline constexpr const char* kLoadError = "Load Error";
inline constexpr const char* kNoNetwork = "No Network";
inline constexpr const char* kLogInError = "Log in Error";
// The frame-rate display's prefix.
inline constexpr const char* kFpsPrefix = "FPS: ";

}  // namespace brindle::fixed_texts
