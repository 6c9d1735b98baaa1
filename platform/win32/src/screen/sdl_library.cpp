#include "screen/sdl_library.h"

#include "common/shared_library.h"

namespace w32::screen {

const SdlLibrary* sdl_library() {
  // Never closed: SDL keeps threads and the display connection to the end.
  static const SdlLibrary* library = W32_OPEN_FUNCTION_TABLE(SdlLibrary, W32_SDL_FUNCTIONS, "libSDL2-2.0.so.0", "SDL");
  return library;
}

}  // namespace w32::screen
