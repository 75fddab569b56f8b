/*
 * Edits a line of UTF-8 text at a caret counted in characters; `utf8Offset` turns that count into
 * bytes just before the string is cut. Gaining focus selects the whole text, and the next edit or
 * caret move ends that selection. `refreshLook` then copies the result to the graphics that show
 * it.
 */
#include "platform/ui/input_field.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/kind_registry.h"
#include "platform/ui/text.h"
#include "platform/ui/user_interface.h"

namespace eng {

ENG_KIND(InputField) {
  k.field("text", &InputField::text);
  k.field("characterLimit", &InputField::characterLimit);
  k.field("interactable", &InputField::interactable);
  k.field("targetGraphic", &InputField::targetGraphic);
  k.field("textComponent", &InputField::textComponent);
  k.field("placeholder", &InputField::placeholder);
  k.field("normalColor", &InputField::normalColor);
  k.field("pressedColor", &InputField::pressedColor);
  k.field("disabledColor", &InputField::disabledColor);
  k.field("onEndEdit", &InputField::onEndEdit);
  k.op("SetText", &InputField::setText);
  k.op("SetInteractable", &InputField::setInteractable);
}

int utf8Length(const std::string& s) {
  int n = 0;
  for (const char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::size_t utf8Offset(const std::string& s, int index) {
  std::size_t i = 0;
  for (int n = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (n == index) return i;
      ++n;
    }
  }
  // An index at or past the end gives the byte size, which lets a caret after the last character
  // insert there.
  return s.size();
}

namespace {

// The first `limit` characters (all of them when the limit is 0).
std::string capped(const std::string& s, int limit) {
  if (limit <= 0 || utf8Length(s) <= limit) return s;
  return s.substr(0, utf8Offset(s, limit));
}

// A one-line field holds no control characters (line breaks, tabs, escapes, DEL); typed or
// set ones are dropped.
std::string printable(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  return out;
}

}  // namespace

void InputField::setText(std::string value) {
  text = std::move(value);
  caret_ = utf8Length(text);
  allSelected_ = false;
}

void InputField::handleClick() { Engine::current().extension<UserInterface>().focus(this); }

void InputField::setFocused(bool focused) {
  // A repeated call changes nothing, so `onEndEdit` runs once per edit and a second focus does not
  // select the text again.
  if (focused_ == focused) return;
  focused_ = focused;
  if (focused) {
    caret_ = utf8Length(text);
    allSelected_ = !text.empty();
    return;
  }
  allSelected_ = false;
  runCalls(onEndEdit, "InputField \"" + gameObject().name + "\"");
}

void InputField::typeText(const std::string& utf8) {
  // Checked before the selection is cleared, so input of control characters alone does not wipe
  // the text.
  if (printable(utf8).empty()) return;
  if (allSelected_) clearSelection();
  // `text` is public and may have become shorter since the caret was set.
  caret_ = std::clamp(caret_, 0, utf8Length(text));
  // With a limit of 10 and 8 characters held, room is 2 and "abc" goes in as "ab". Without a
  // limit, room is as long as the input itself.
  int room = characterLimit > 0 ? characterLimit - utf8Length(text) : utf8Length(utf8);
  std::string insert = capped(printable(utf8), std::max(room, 0));
  // A full field must stop here, because `capped` reads 0 as no limit.
  if (room <= 0 || insert.empty()) return;
  text.insert(utf8Offset(text, caret_), insert);
  caret_ += utf8Length(insert);
}

void InputField::backspace() {
  if (allSelected_) {
    clearSelection();
    return;
  }
  caret_ = std::clamp(caret_, 0, utf8Length(text));
  if (caret_ == 0) return;
  // Erases one whole character: in "aé" with the caret at 2 the offsets are 1 and 3, so both bytes
  // of "é" go.
  std::size_t from = utf8Offset(text, caret_ - 1), to = utf8Offset(text, caret_);
  text.erase(from, to - from);
  --caret_;
}

void InputField::moveCaret(int characters) {
  if (allSelected_) {
    allSelected_ = false;
    caret_ = characters < 0 ? 0 : utf8Length(text);
    return;
  }
  caret_ = std::clamp(caret_ + characters, 0, utf8Length(text));
}

void InputField::clearSelection() {
  text.clear();
  caret_ = 0;
  allSelected_ = false;
}

void InputField::refreshLook() {
  Selectable::refreshLook();
  caret_ = std::clamp(caret_, 0, utf8Length(text));
  if (Text* shown = textComponent.get()) {
    shown->text = text;
    shown->ellipsis = true;
  }
  // Hides the hint through its tint's alpha, leaving its own colour alone.
  if (Graphic* hint = placeholder.get()) hint->controlTint.a = text.empty() ? 1.0f : 0.0f;
}

}  // namespace eng
