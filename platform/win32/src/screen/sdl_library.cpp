#include "screen/sdl_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace w32::screen {
namespace {

const SdlLibrary* open_library() {
  // Never closed: SDL keeps threads and the display connection to the end.
  void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "win32: SDL: %s\n", dlerror());
    return nullptr;
  }
  static SdlLibrary library;
  bool complete = true;
#define W32_SDL_RESOLVE(name)                                                             \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name));          \
  if (!library.name) {                                                                    \
    std::fprintf(stderr, "win32: SDL: the library has no %s\n", #name);                   \
    complete = false;                                                                     \
  }
  W32_SDL_FUNCTIONS(W32_SDL_RESOLVE)
#undef W32_SDL_RESOLVE
  return complete ? &library : nullptr;
}

}  // namespace

const SdlLibrary* sdl_library() {
  static const SdlLibrary* library = open_library();
  return library;
}

}  // namespace w32::screen
