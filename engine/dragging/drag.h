// Dragging, the grab boxes' window procedure and the in-place editor: the
// procedures the container's window procedure and attaching hand work to.
#pragma once

#include <windows.h>

#include "engine/dragging/quick_click.h"

namespace m_Tolvane {

// A left-button press at client pixels (x, y) of the container: closes an open
// editor, selects the child under the point and starts moving it. keys: the
// press's MK_CONTROL and MK_SHIFT, which a multi-selecting container reads.
void ContainerMouseDown(HWND hWndContainer, LONG x, LONG y, WPARAM keys = 0);

// mode: 0 moves the child, 1 to 8 resizes it by that grab box. The drag
// follows the cursor from the point of the press.
void StartDrag(HWND hWndContainer, HWND hWndObject, LONG mode, const Press& press);

// Sets the sizing cursor of the current SizeMode; false (and the cursor left
// alone) outside a resize.
BOOL SetSizeCursor();

// Shows or hides the inverted tracking rectangle (screen pixels); never draws
// it twice.
void DrawTrackRect(BOOL show, const RECT& rect);

// One step of a drag, for every mouse move; returns at once outside a drag.
void TrackDrag();

// The drop, for every left-button release; returns at once outside a drag.
// A cursor that moved since the last step (moves taken before the drag was
// under way) takes one more step first, so the drop lands where the moves say.
void EndDrag(HWND hWndContainer);

LRESULT CALLBACK GrabBoxWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

void ContainerDblClick(HWND hWndContainer, LONG x, LONG y);
void BeginEdit(HWND hWndContainer, HWND hWndObject);

// Closes an open editor; its text goes to the child unless cancelled (the
// host's AfterEdit answer replaces cancel when the container has events).
void EndEdit(BOOL cancel);

// Closes an open editor without applying its text or raising AfterEdit.
void DiscardEdit();

// The same, and the host hears EditCancel.
void CancelEdit();

// The colours of the in-place editor, for the WM_CTLCOLOREDIT it sends to its
// container: sets the text colour on dc and returns the background brush.
HBRUSH ColorEditor(HDC dc);

}  // namespace m_Tolvane
