#pragma once
// A button of the options page that shows an extra key and lets the player choose it: a
// click (or Return, or the pad's A) makes it wait for the next key, which becomes the extra
// key if its role takes it (extra_keys.h); Backspace clears the choice, Escape or the pad's
// B stops waiting and changes nothing. The key that started the wait is not taken.
// While it waits, the back key does not leave the page.
#include "level/extra_keys.h"
#include "platform/core/component.h"

namespace eng {
class Text;
}  // namespace eng

namespace brindle {

class KeyChoice : public eng::Component {
 public:
  // 0: the shot's extra key, 1: back's.
  int role = 0;
  eng::Ref<eng::Text> label;

  void Start() override;
  void Update() override;
  // Run by the button: waits for a key.
  void Listen();
  bool listening() const { return listening_; }

  // Whether it waited for a key in this frame or the one before: the back key was its, not
  // the screen's.
  bool tookKeysLately() const;
  // The same for any key choice of the scene.
  static bool anyTookKeysLately();

 private:
  ExtraKeyRole extraRole() const { return role == 1 ? ExtraKeyRole::Back : ExtraKeyRole::Shoot; }
  void choose(eng::Key key);
  void refreshLabel();

  bool listening_ = false;
  long listenedFrom_ = -1;
  long lastListeningFrame_ = -10;
};

}  // namespace brindle
