#pragma once
// A one-line text entry. A click gives it the keyboard focus (the system's text input, and
// on a phone its keyboard, comes up); typed text goes in at the caret, Backspace deletes
// before it, Left and Right move it; Return, or a click elsewhere, ends the edit and runs
// `onEndEdit`. `characterLimit` (0: none) caps the length in characters, not bytes.
// Control characters (below U+0020, and DEL) are never taken in, typed or set.
// The field writes its text into `textComponent` and shows `placeholder` while empty.
#include <string>
#include <vector>

#include "platform/core/operation_call.h"
#include "platform/ui/selectable.h"

namespace eng {

class Text;

class InputField : public Selectable {
 public:
  std::string text;
  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  std::vector<OperationCall> onEndEdit;

  void SetText(std::string value);
  bool isFocused() const { return focused_; }
  // Caret position in characters from the start.
  int caretPosition() const { return caret_; }

  void handleClick() override;
  void refreshLook() override;

  // Keyboard, while focused (the user interface calls these).
  void setFocused(bool focused);
  void typeText(const std::string& utf8);
  void backspace();
  void moveCaret(int characters);

 private:
  bool focused_ = false;
  int caret_ = 0;
};

// Characters (code points) of a UTF-8 text, and the byte offset of character `index`.
int utf8Length(const std::string& s);
std::size_t utf8Offset(const std::string& s, int index);

}  // namespace eng
