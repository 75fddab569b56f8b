/*
 * Runs the wait for a new key and keeps the button's label in step with it. Listen opens the wait,
 * Update looks at the input of later frames, and choose stores an accepted key and ends the wait.
 * The frame number of the last waiting frame outlives the wait itself, so that other code can
 * still tell whose key press it was.
 */
#include "frontend/key_choice.h"

#include <string>

#include "frontend/option_labels.h"
#include "platform/core/engine.h"
#include "platform/input/replay.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shared/preference_keys.h"

namespace brindle {

namespace {

// Short enough for the button in every language.
std::string shownName(eng::Key key) {
  switch (key) {
    case eng::Key::LeftShift:
      return "LShift";
    case eng::Key::RightShift:
      return "RShift";
    case eng::Key::LeftCtrl:
      return "LCtrl";
    case eng::Key::RightCtrl:
      return "RCtrl";
    default:
      return std::string(eng::keyName(key));
  }
}

}  // namespace

// If the wait was last seen in frame 100, this holds in frames 100 and 101 and no longer in 102.
// The extra frame covers code that runs after the wait has ended. The initial -10 keeps it false
// from frame 0 on.
bool KeyChoice::tookKeysLately() const { return lastListeningFrame_ >= eng::Engine::current().time().frameCount - 1; }

bool KeyChoice::anyTookKeysLately() {
  for (const KeyChoice* choice : eng::Engine::current().findObjectsOfType<KeyChoice>())
    if (choice->tookKeysLately()) return true;
  return false;
}

void KeyChoice::Start() {
  // The back key has to be handed to the input at start; the shot's key is not passed on here.
  if (extraRole() == ExtraKeyRole::Back)
    eng::Engine::current().input().setExtraBackKey(storedExtraKey(eng::Engine::current().prefs(), ExtraKeyRole::Back));
  refreshLabel();
}

void KeyChoice::Listen() {
  listening_ = true;
  listenedFrom_ = eng::Engine::current().time().frameCount;
  lastListeningFrame_ = listenedFrom_;
  refreshLabel();
}

void KeyChoice::Update() {
  if (listening_) {
    const long frame = eng::Engine::current().time().frameCount;
    lastListeningFrame_ = frame;
    const eng::Input& input = eng::Engine::current().input();
    // The press that called Listen may still count as down in its own frame, so input is looked at
    // only from the next one.
    if (frame > listenedFrom_) {
      // Escape and Backspace are tested ahead of the scan, so neither can become the extra key
      // through it.
      if (input.getKeyDown(eng::Key::Escape) || input.getPadButtonDown(eng::PadButton::East)) {
        listening_ = false;
      } else if (input.getKeyDown(eng::Key::Backspace)) {
        // Key::Count stands for no key and clears the stored choice.
        choose(eng::Key::Count);
      } else {
        // Takes the lowest-numbered key that went down this frame. The loop ends there even if the
        // role refuses it, so a second key pressed in the same frame is not tried.
        for (int i = 0; i < static_cast<int>(eng::Key::Count); ++i) {
          const auto key = static_cast<eng::Key>(i);
          if (!input.getKeyDown(key)) continue;
          // A refused key leaves the button waiting for another.
          if (canChoose(extraRole(), key)) choose(key);
          break;
        }
      }
    }
  }
  refreshLabel();
}

void KeyChoice::choose(eng::Key key) {
  // When the store refuses, the wait goes on and the input keeps its back key.
  if (!storeExtraKey(eng::Engine::current().prefs(), extraRole(), key)) return;
  listening_ = false;
  if (extraRole() == ExtraKeyRole::Back) eng::Engine::current().input().setExtraBackKey(key);
}

void KeyChoice::refreshLabel() {
  eng::Text* text = label.get();
  if (!text) return;
  const OptionCaptions& captions =
      optionCaptionsFor(pref::read(eng::Engine::current().prefs(), pref::options::Language));
  std::string shown;
  if (listening_) {
    shown = captions.pressAKey;
  } else {
    const bool shoot = extraRole() == ExtraKeyRole::Shoot;
    // The built-in key comes first and an extra one follows it, as in "W, LShift" after the
    // caption.
    shown = (shoot ? captions.shootKey : captions.backKey) + ": " + (shoot ? "W" : "Esc");
    const eng::Key extra = storedExtraKey(eng::Engine::current().prefs(), extraRole());
    if (extra != eng::Key::Count) shown += ", " + shownName(extra);
  }
  // Runs every frame, so the text is set only when it differs.
  if (text->text != shown) text->setText(shown);
}

ENG_KIND(KeyChoice) {
  k.field("role", &KeyChoice::role);
  k.field("label", &KeyChoice::label);
  k.op("Listen", &KeyChoice::Listen);
}

}  // namespace brindle
