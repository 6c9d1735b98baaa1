// A grid brush the engine made on a window that none of its procedures
// watches (a window never attached, or a child given its own procedure back)
// must still go when the window does. A small subclass of its own watches for
// the end; the procedure it replaced is kept in the engine's memory, not in a
// property that other code could overwrite.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// Watches a window that has a grid brush, unless the container's or the
// child's procedure of the engine is installed on it.
void KeepGrid(HWND window);

// An engine procedure takes over: the watch steps aside when it is still the
// window's procedure (another subclass above it keeps it in the chain).
void DropGridKeeper(HWND window);

// Every watched window's grid goes, and the watch with it where it can.
void ReleaseKeptGrids();

}  // namespace m_Tolvane
