#include "engine/dragging/group_drag.h"

#include "engine/dragging/drag_origin.h"
#include "engine/dragging/drag_steps.h"
#include "engine/engine_state.h"
#include "engine/grid/snap.h"
#include "engine/selection/group.h"

namespace m_Tolvane {

std::vector<DragFollower>& Followers() {
  static std::vector<DragFollower> followers;
  return followers;
}

void GatherFollowers(HWND container, HWND primary) {
  std::vector<DragFollower>& followers = Followers();
  followers.clear();
  if (!HasMultiSelect(container) || PrimaryChild(container) != primary) return;
  for (const HWND child : SelectedChildren(container)) {
    if (child == primary) continue;
    if (RaiseBeginDrag(container, child)) continue;
    // The handler may have moved the child elsewhere or destroyed it.
    if (!IsWindow(child) || GetParent(child) != container) {
      RaiseDragCancel(FindOrigin(container, child), child);
      continue;
    }
    DragFollower follower{child};
    GetWindowRect(child, &follower.cur);
    follower.drawn = follower.shown = follower.cur;
    followers.push_back(follower);
  }
}

void DrawFollowerRects() {
  const HDC dc = State().TrackDC;
  for (const DragFollower& f : Followers()) Rectangle(dc, f.drawn.left, f.drawn.top, f.drawn.right, f.drawn.bottom);
}

bool StepFollowers(HWND container, LONG mode, LONG dx, LONG dy, const RECT& lead, const RECT& lead_shown) {
  bool changed = false;
  for (DragFollower& f : Followers()) {
    MoveDragEdges(f.cur, mode, dx, dy);
    f.shown = FollowSnap(f.cur, lead, lead_shown, mode);
    changed = changed || !EqualRect(&f.shown, &f.drawn);
  }
  // Raised after every outline is known: a handler may end the drag.
  for (size_t i = 0; i < Followers().size(); ++i) {
    LONG step_mode = mode;
    RaiseDragStep(container, Followers()[i].child, Followers()[i].cur, step_mode);
    if (!State().Dragging) break;
  }
  return changed;
}

void TakeFollowerOutlines() {
  for (DragFollower& f : Followers()) f.drawn = f.shown;
}

}  // namespace m_Tolvane
