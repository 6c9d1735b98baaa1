// Saving the framebuffer as an 8-bit RGB PNG.
#pragma once

#include "screen/framebuffer.h"

namespace w32::screen {

bool write_png(const char* path, const Framebuffer& fb);

}  // namespace w32::screen
