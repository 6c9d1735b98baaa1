// The synchronous part of painting: WM_NCPAINT and WM_ERASEBKGND for
// RDW_ERASENOW and GetUpdateRect, and WM_PAINT for RDW_UPDATENOW and
// UpdateWindow. Locked windows are left for when the lock is lifted.
#pragma once

#include "windows.h"

namespace w32::paint {

// flags: RedrawWindow's, for which children take part. Parents go first.
void erase_now(HWND window, UINT flags);
void update_now(HWND window, UINT flags);

}  // namespace w32::paint
