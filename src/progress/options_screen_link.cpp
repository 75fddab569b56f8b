/*
 * Looks the screen object up by kind on each call and reaches its members by name, so no pointer
 * outlives a scene and the screen's class is not included.
 */
#include "progress/options_screen_link.h"

#include "level/by_kind.h"
#include "platform/ui/text.h"

namespace brindle::options_screen {

bool present() { return findByKind(kKind) != nullptr; }

void toast(const std::string& message) { callByName(findByKind(kKind), "ToastMessage", message); }

void showSignedIn(bool signedIn) { callByName(findByKind(kKind), "GooglePlayLoginButton", signedIn); }

void showSavedTime(const std::string& text) {
  eng::GameObject* target = referencedObject(findByKind(kKind), "savedTime");
  if (auto* label = target ? target->GetComponent<eng::Text>() : nullptr) label->SetText(text);
}

}  // namespace brindle::options_screen
