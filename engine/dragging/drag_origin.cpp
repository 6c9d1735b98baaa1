#include "engine/dragging/drag_origin.h"

#include <vector>

#include "engine/dragging/drag_end.h"
#include "engine/dragging/group_drag.h"
#include "engine/event_sink.h"
#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/group.h"
#include "engine/selection/selection.h"

namespace m_Tolvane {

DragOrigin& Origin() {
  static DragOrigin origin;
  return origin;
}

DragOrigin FindOrigin(HWND container, HWND child) {
  DragOrigin origin{container, child, {}, GetEventSink(container)};
  GetWindowRect(child, &origin.rect);
  return origin;
}

bool StillAtOrigin(const DragOrigin& origin) {
  if (!StillInContainer(origin.container, origin.child)) return false;
  RECT now{};
  GetWindowRect(origin.child, &now);
  return EqualRect(&now, &origin.rect) != 0;
}

void RaiseDragCancel(const DragOrigin& origin, HWND child) {
  if (const auto events = origin.events.lock()) events->EventDragCancel(origin.container, child);
}

void LetGoIfGone(const DragOrigin& origin) {
  const HWND container = origin.container;
  if (!StillInContainer(container, origin.child) && IsAttachedContainer(container) &&
      GetPropHandle<HWND>(container, Prop::SelectedHwnd) == origin.child) {
    ClearSelection(container);
  }
}

void SelectAfterCancel(const DragOrigin& origin) {
  const HWND container = origin.container;
  if (!StillInContainer(container, origin.child)) return LetGoIfGone(origin);
  if (HasMultiSelect(container)) return AddToSelection(container, origin.child);
  SetSelectedHwnd(container, origin.child);
  PlaceGrabBoxes(container, origin.child);
}

void FinishCancelledDrag() {
  std::vector<HWND> followers;
  for (const DragFollower& f : Followers()) followers.push_back(f.child);
  ClearDragState();
  const DragOrigin origin = Origin();
  SelectAfterCancel(origin);
  RaiseDragCancel(origin, origin.child);
  for (const HWND follower : followers) RaiseDragCancel(origin, follower);
}

}  // namespace m_Tolvane
