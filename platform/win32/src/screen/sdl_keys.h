// SDL key codes as Win32 virtual keys.
#pragma once

#include <SDL.h>

#include "windows.h"

namespace w32::screen {

// The virtual key of an SDL key, 0 for keys Win32 has no key for.
WORD virtual_key_of(SDL_Keycode key);

}  // namespace w32::screen
