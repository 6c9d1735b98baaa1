// What a saved layout reads of the engine's windows, through the window
// properties and the class name every program can see.
#pragma once

#include <windows.h>

namespace m_Layout {

// Attached and not yet detached: the engine keeps grab boxes exactly so long.
bool IsAttachedContainer(HWND window);
bool IsGrabBox(HWND window);
// The in-place editor can change the child's text: its parent is a container
// attached with AllowEdit.
bool IsEditable(HWND child);
// Hides the grab boxes of an attached container.
void HideGrabBoxesOf(HWND container);

}  // namespace m_Layout
