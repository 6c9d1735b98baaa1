/*
 * Ends a running drag without a drop, then selects the child again and tells the container's event
 * sink, if it has one.
 */
#include "engine/drag_end.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/grab_boxes.h"
#include "engine/keyboard.h"
#include "engine/selection.h"

namespace m_Tolvane {

void CancelDrag() {
  EngineState& state = State();
  if (!state.Dragging) return;
  // Copied first, because ClearDragState overwrites both fields.
  const HWND container = state.CurContainer;
  const HWND child = state.CurObject;
  ReleaseDragResources();
  ClearDragState();
  // A child destroyed or moved to another parent is neither selected nor reported.
  if (!IsWindow(child) || GetParent(child) != container) return;
  SetSelectedHwnd(container, child);
  PlaceGrabBoxes(container, child);
  if (!HasEventSink(container)) return;
  if (const auto events = GetEventSink(container)) events->EventDragCancel(container, child);
}

}  // namespace m_Tolvane
