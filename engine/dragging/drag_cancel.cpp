#include "engine/dragging/drag_end.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/keyboard/keyboard.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/selection.h"

namespace m_Tolvane {

void CancelDrag() {
  EngineState& state = State();
  if (!state.Dragging) return;
  const HWND container = state.CurContainer;
  const HWND child = state.CurObject;
  ReleaseDragResources();
  ClearDragState();
  if (!IsWindow(child) || GetParent(child) != container) return;
  SetSelectedHwnd(container, child);
  PlaceGrabBoxes(container, child);
  if (!HasEventSink(container)) return;
  if (const auto events = GetEventSink(container)) events->EventDragCancel(container, child);
}

}  // namespace m_Tolvane
