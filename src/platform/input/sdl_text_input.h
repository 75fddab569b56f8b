#pragma once
// Typed text from a window for the user interface's text fields. The window's event loop
// hands every event to queueSdlText and, once a frame, lets followTextInputWish start or
// stop SDL's text input (with its on-screen keyboard) as a field gains or loses the focus.
#include <SDL.h>

#include "platform/input/input.h"

namespace eng {

// Queues the text of an SDL_TEXTINPUT event; false for any other event.
bool queueSdlText(const SDL_Event& event, Input& input);
void followTextInputWish(const Input& input);

}  // namespace eng
