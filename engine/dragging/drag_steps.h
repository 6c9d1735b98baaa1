// The pieces of a drag that a keyboard step shares with the mouse: raising
// its events with the rectangle by reference, and placing the child.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// BeginDrag on the container's event object: true when cancelled.
BOOL RaiseBeginDrag(HWND container, HWND child);

// DragMove (mode 0) or DragResize on the container's event object; the
// rectangle (screen pixels) and the mode come back as the host left them.
void RaiseDragStep(HWND container, HWND child, RECT& rect, LONG& mode);

// StopDrag on the container's event object: true when cancelled. The host may
// move or size the rectangle; its Width and Height are not normalised.
BOOL RaiseStopDrag(HWND container, HWND child, RECT& rect);

// Reparents (when the container changes), moves and sizes the child at rect,
// which ends in the target's client pixels. An editor open on the child in
// that container keeps covering it.
void PlaceChild(HWND container, HWND target, HWND child, RECT& rect);

}  // namespace m_Tolvane
