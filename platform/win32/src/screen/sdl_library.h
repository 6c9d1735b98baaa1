// SDL, opened when the first window is, so that a headless program loads no
// video, sound or window system library. The backend calls each function
// through the member of the same name.
#pragma once

#include <SDL.h>

#include "common/shared_library.h"

namespace w32::screen {

#define W32_SDL_FUNCTIONS(F)                                                                               \
  F(SDL_CreateColorCursor) F(SDL_CreateRGBSurfaceWithFormatFrom) F(SDL_CreateRenderer)                     \
  F(SDL_CreateSystemCursor) F(SDL_CreateTexture) F(SDL_CreateWindow) F(SDL_DestroyRenderer)                \
  F(SDL_DestroyTexture) F(SDL_DestroyWindow) F(SDL_FreeCursor) F(SDL_FreeSurface)                          \
  F(SDL_GetDisplayUsableBounds) F(SDL_GetError) F(SDL_GetMouseState) F(SDL_GetWindowBordersSize)           \
  F(SDL_GetWindowSize) F(SDL_InitSubSystem) F(SDL_PollEvent) F(SDL_RenderClear) F(SDL_RenderCopy)          \
  F(SDL_RenderPresent) F(SDL_SetCursor) F(SDL_SetHint) F(SDL_SetRenderDrawColor) F(SDL_SetWindowPosition)  \
  F(SDL_SetWindowTitle) F(SDL_StartTextInput) F(SDL_UpdateTexture)

struct SdlLibrary {
  W32_SDL_FUNCTIONS(W32_FUNCTION_MEMBER)
};

// The library, opened by the first call and kept for the life of the process;
// nullptr, with the reason on standard error, when it cannot be opened.
const SdlLibrary* sdl_library();

}  // namespace w32::screen
