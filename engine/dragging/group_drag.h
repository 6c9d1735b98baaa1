// The other selected children of a container that follow its dragged primary
// child: each has its own outline, moved or sized by the same mouse movement
// and snapped by the offset that snapped the primary, and hears its own
// events. Its record lives here, beside EngineState.
#pragma once

#include <windows.h>

#include <vector>

namespace m_Tolvane {

struct DragFollower {
  HWND child = nullptr;
  RECT cur{};    // screen pixels, follows the mouse before snapping
  RECT drawn{};  // screen pixels, on the screen now
  RECT shown{};  // screen pixels, drawn at the end of this step
};

std::vector<DragFollower>& Followers();

// The secondary members of the container's selection whose BeginDrag the host
// does not cancel follow the primary.
void GatherFollowers(HWND container, HWND primary);

// Inverts every follower's drawn outline.
void DrawFollowerRects();

// One step: each follower's edges move as the primary's did, its outline is
// snapped as lead_shown is from lead, and its DragMove or DragResize is raised
// with its own rectangle by reference. True when an outline changes.
bool StepFollowers(HWND container, LONG mode, LONG dx, LONG dy, const RECT& lead, const RECT& lead_shown);

// Takes the outlines computed by the last step as the drawn ones.
void TakeFollowerOutlines();

}  // namespace m_Tolvane
