#pragma once
// What the cloud save shows on the options screen, when the running scene has one: its
// toasts, the look of its game-service buttons and the time of the last cloud save.
// Elsewhere every call does nothing.
#include <string>

namespace brindle::options_screen {

inline constexpr const char* kKind = "Option";

bool present();
void toast(const std::string& message);
void showSignedIn(bool signedIn);
void showSavedTime(const std::string& text);

}  // namespace brindle::options_screen
