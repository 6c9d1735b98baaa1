// Putting an engine window procedure in place of a window's own, and back. A
// window whose "PrevWndProc" is non-zero counts as subclassed. The property
// holds a token, not an address: the saved procedure stays in an engine table
// keyed by window and token, so a value other code writes there is never
// called through.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// Saves the current procedure, marks "PrevWndProc" and installs procedure.
void Subclass(HWND window, WNDPROC procedure);

// Whether "PrevWndProc" marks the window, whatever its value.
bool Subclassed(HWND window);

// The procedure saved by Subclass; nullptr when the window is not subclassed
// or its "PrevWndProc" names no procedure saved for it.
WNDPROC PrevWndProc(HWND window);

// Whether a procedure saved by Subclass is kept for the window (it was not
// restored since), whatever its "PrevWndProc" now holds. Only the engine
// restores, so this tells without a property read whether engine code
// detached the window; a window destroyed keeps its entry for a while.
bool KeepsSavedProc(HWND window);

// Puts the procedure saved for the window back, whatever "PrevWndProc" now
// holds, and removes the property; false when there was nothing to undo.
BOOL RestoreWndProc(HWND window);

}  // namespace m_Tolvane
