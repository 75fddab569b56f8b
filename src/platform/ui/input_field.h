#pragma once
// A one-line text entry. A click gives it the keyboard focus (the system's text input, and
// on a phone its keyboard, comes up) with its whole text selected, so the first key typed
// replaces it and Backspace clears it; Left and Right end the selection at its start or end.
// Typed text goes in at the caret, Backspace deletes before it, Left and Right move it;
// Return, or a click elsewhere, ends the edit and runs `onEndEdit`. `characterLimit`
// (0: none) caps what typing makes, in characters, not bytes; control characters (below
// U+0020, and DEL) are never taken in by typing. A text set from code is held as given,
// whatever its length or characters, and changes only when the user edits it.
// The field writes its text into `textComponent` (which draws it on one line cut with "…"
// at the field's width) and shows `placeholder` while empty.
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

  void setText(std::string value);
  bool isFocused() const { return focused_; }
  // Caret position in characters from the start.
  int caretPosition() const { return caret_; }
  // Whether the whole text is selected (from the focus until the first key).
  bool isAllSelected() const { return allSelected_; }

  void handleClick() override;
  void refreshLook() override;

  // Keyboard, while focused (the user interface calls these).
  void setFocused(bool focused);
  void typeText(const std::string& utf8);
  void backspace();
  void moveCaret(int characters);

 private:
  // The selected text goes, as a key typed over it or Backspace takes it.
  void clearSelection();

  bool focused_ = false;
  bool allSelected_ = false;
  int caret_ = 0;
};

// Characters (code points) of a UTF-8 text, and the byte offset of character `index`.
int utf8Length(const std::string& s);
std::size_t utf8Offset(const std::string& s, int index);

}  // namespace eng
