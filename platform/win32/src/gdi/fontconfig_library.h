// fontconfig, opened only when a font must be looked up that the cache of
// earlier answers does not hold: loading it and parsing its configuration is
// most of what a program's start would otherwise spend on text. The lookup
// calls each function through the member of the same name.
#pragma once

#include <fontconfig/fontconfig.h>

#include "common/shared_library.h"

namespace w32::gdi {

#define W32_FONTCONFIG_FUNCTIONS(F)                                                         \
  F(FcConfigSubstitute) F(FcDefaultSubstitute) F(FcFontMatch) F(FcInit) F(FcPatternAddBool) \
  F(FcPatternAddInteger) F(FcPatternAddString) F(FcPatternCreate) F(FcPatternDestroy)       \
  F(FcPatternGetInteger) F(FcPatternGetString)

struct FontconfigLibrary {
  W32_FONTCONFIG_FUNCTIONS(W32_FUNCTION_MEMBER)
};

// The library, opened and initialised by the first call and kept for the life
// of the process; nullptr, with the reason on standard error, when it cannot be.
const FontconfigLibrary* fontconfig_library();

}  // namespace w32::gdi
