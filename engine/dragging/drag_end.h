// Taking a drag down: the two halves every end of a drag shares, and the end
// of a drag whose container went away under a handler.
#pragma once

#include <windows.h>

namespace m_Tolvane {

// Erases the tracking rectangle, gives back the pen, the screen DC and the
// capture, and leaves the dragging state.
void ReleaseDragResources();

// The drag's container, child and mode go; an open editor's child and
// container take their place again.
void ClearDragState();

// Host code may detach or destroy the drag's container, or take the child
// out of it; the release would then find nothing to drop, so the drag ends
// here as a cancel. True when no drag is running afterwards.
bool EndOrphanedDrag();

// The window is an attached container (its own procedure is saved).
bool IsAttachedContainer(HWND window);

// The child is still a live child of the container, the container attached.
bool StillInContainer(HWND container, HWND child);

}  // namespace m_Tolvane
