// Putting an engine window procedure in place of a window's own, and back. A
// window whose "PrevWndProc" is non-zero counts as subclassed.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// Saves the current procedure under "PrevWndProc" and installs procedure.
void Subclass(HWND window, WNDPROC procedure);

// The procedure saved by Subclass, nullptr when the window is not subclassed.
WNDPROC PrevWndProc(HWND window);

// Puts the saved procedure back and removes "PrevWndProc"; false when there
// was nothing to undo.
BOOL RestoreWndProc(HWND window);

}  // namespace m_Tolvane
