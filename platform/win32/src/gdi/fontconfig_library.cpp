/*
 * Opens fontconfig through a table of its functions and yields it only once FcInit has succeeded.
 */
#include "gdi/fontconfig_library.h"

#include <cstdio>

#include "common/shared_library.h"

namespace w32::gdi {
namespace {

const FontconfigLibrary* open_library() {
  const FontconfigLibrary* library =
      W32_OPEN_FUNCTION_TABLE(FontconfigLibrary, W32_FONTCONFIG_FUNCTIONS, "libfontconfig.so.1", "fontconfig");
  if (library && !library->FcInit()) {
    std::fprintf(stderr, "win32: fontconfig: its configuration could not be loaded\n");
    return nullptr;
  }
  return library;
}

}  // namespace

const FontconfigLibrary* fontconfig_library() {
  // Initialised once, even with several threads calling; a failure is kept too, so it is not tried
  // again.
  static const FontconfigLibrary* library = open_library();
  return library;
}

}  // namespace w32::gdi
