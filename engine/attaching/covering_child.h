// A draggable child is transparent to the mouse so that presses reach its
// container; where it is drawn over a sibling that takes the mouse itself (a
// child with dragging off, a window the engine never subclassed), the press
// would fall through to that hidden sibling. There the child keeps the hit
// and passes its mouse input on to the container.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// The screen point of a WM_NCHITTEST.
POINT ScreenPointOf(LPARAM lParam);

// True when child lies over a visible sibling at the screen point that would
// take a press there.
bool CoversMouseTaker(HWND child, POINT screen);

// A mouse message the covering child got instead of its container, handed to
// the container in its own client pixels; false for any other message, and
// when the parent is no attached container (a detached one, say, whose
// children the host subclassed again): the child then takes the press itself.
bool PassMouseToContainer(HWND child, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace m_Tolvane
