/*
 * Passes SDL's typed text to the engine's input, and switches SDL text input only when its state
 * differs from what the input wants.
 */
#include "platform/input/sdl_text_input.h"

namespace eng {

bool queueSdlText(const SDL_Event& event, Input& input) {
  if (event.type != SDL_TEXTINPUT) return false;
  input.queueText(event.text.text);
  return true;
}

void followTextInputWish(const Input& input) {
  bool active = SDL_IsTextInputActive() == SDL_TRUE;
  if (input.textInputWanted() && !active)
    SDL_StartTextInput();
  else if (!input.textInputWanted() && active)
    SDL_StopTextInput();
}

}  // namespace eng
