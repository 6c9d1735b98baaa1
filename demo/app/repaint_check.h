// Whether the screen already shows what a full repaint gives: stale pixels,
// left by a move or a paint that did not reach a window, are a fault on any
// Win32. Plain Win32, for the demo and for the programs that check it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace demo {

// The screen's pixels as 0x00RRGGBB, row after row, SM_CXSCREEN wide.
std::vector<DWORD> screen_pixels();

// Every shown top-level window of this process is invalidated, erased and
// painted again with all its children and frames (RedrawWindow with
// RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW),
// and the screen under those windows is compared with what it showed before:
// "screen after a full repaint: same", or how many pixels differ and where.
std::string full_repaint_check();

}  // namespace demo
