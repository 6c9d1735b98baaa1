#include "engine/dragging/drag_end.h"
#include "engine/dragging/group_drag.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/keyboard/keyboard.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/group.h"
#include "engine/selection/selection.h"

namespace m_Tolvane {

void CancelDrag() {
  EngineState& state = State();
  if (!state.Dragging) return;
  const HWND container = state.CurContainer;
  const HWND child = state.CurObject;
  std::vector<HWND> children{child};
  for (const DragFollower& f : Followers()) children.push_back(f.child);
  ReleaseDragResources();
  ClearDragState();
  if (!IsWindow(child) || GetParent(child) != container) return;
  if (HasMultiSelect(container)) {
    AddToSelection(container, child);
  } else {
    SetSelectedHwnd(container, child);
    PlaceGrabBoxes(container, child);
  }
  for (const HWND member : children) {
    if (!HasEventSink(container)) return;
    if (const auto events = GetEventSink(container)) events->EventDragCancel(container, member);
  }
}

}  // namespace m_Tolvane
