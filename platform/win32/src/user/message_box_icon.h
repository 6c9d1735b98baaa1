// The pictures a message box shows for MB_ICONHAND, MB_ICONQUESTION,
// MB_ICONEXCLAMATION and MB_ICONASTERISK, drawn with GDI.
#pragma once

#include "windows.h"

namespace w32::user {

constexpr int kMessageBoxIconSize = 32;

// `icon`: the MB_ICONMASK bits of the box's type; 0 draws nothing.
void paint_message_box_icon(HDC hdc, int x, int y, UINT icon);

}  // namespace w32::user
