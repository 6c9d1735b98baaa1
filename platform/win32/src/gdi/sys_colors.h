// The classic colour scheme behind GetSysColor.
#pragma once

#include "windows.h"

namespace w32::gdi {

constexpr int kSysColorCount = COLOR_MENUBAR + 1;

// The colour of a COLOR_* index; index must be in 0..kSysColorCount-1.
COLORREF sys_color(int index);

}  // namespace w32::gdi
