#include "engine/dragging/client_origin.h"
#include "engine/dragging/drag.h"
#include "engine/dragging/drag_end.h"
#include "engine/dragging/drag_steps.h"
#include "engine/editor/editor.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/grid/snap.h"
#include "engine/properties.h"

namespace m_Tolvane {

void RaiseDragStep(HWND container, HWND child, RECT& rect, LONG& mode) {
  if (!HasEventSink(container)) return;
  const auto events = GetEventSink(container);
  if (!events) return;
  LONG Width = SaturatedSub(rect.right, rect.left);
  LONG Height = SaturatedSub(rect.bottom, rect.top);
  if (mode != 0) {
    events->EventDragResize(container, child, rect.left, rect.top, Width, Height, mode);
  } else {
    events->EventDragMove(container, child, rect.left, rect.top, Width, Height);
  }
  rect.right = SaturatedAdd(rect.left, Width);
  rect.bottom = SaturatedAdd(rect.top, Height);
}

namespace {

// The window whose grid and acceptance count at the cursor; the in-place
// editor stands for its container.
HWND WindowUnderCursor(POINT cursor) {
  const HWND window = WindowFromPoint(cursor);
  const HWND editor = OpenEditor();
  return editor && window == editor ? GetParent(editor) : window;
}

}  // namespace

void TrackDrag() {
  EngineState& state = State();
  if (!state.Dragging) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  const HWND window = WindowUnderCursor(cursor);
  const bool accepting =
      window && (window == state.CurContainer || GetPropValue(window, Prop::AcceptDragDrop) != 0);
  LONG pitch = 0;
  bool snapping = false;
  if (accepting) {
    pitch = GetPropLong(window, Prop::GridSize);
    snapping = GetPropValue(window, Prop::SnapToGrid) != 0;
  }
  const LONG dx = cursor.x - state.LastCursor.x;
  const LONG dy = cursor.y - state.LastCursor.y;
  state.LastCursor = cursor;
  MoveDragEdges(state.CurRect, state.SizeMode, dx, dy);
  SetSizeCursor();

  RECT shown = state.CurRect;
  if (snapping && pitch > 2) {
    shown = state.DrawnRect;
    TakeSnappedEdges(shown, SnapScreenRect(state.CurRect, ClientOrigin(window), pitch),
                     state.SizeMode);
  }
  // The host's changes of X, Y, Width, Height and SizeMode steer the drag.
  RaiseDragStep(state.CurContainer, state.CurObject, state.CurRect, state.SizeMode);

  // DrawnRect stays the rectangle on the screen until it is redrawn, so a
  // drop, a nested step or an orphaned drag inside the handler erases exactly
  // what is shown.
  if (EndOrphanedDrag()) return;
  if (EqualRect(&shown, &state.DrawnRect)) return;
  DrawTrackRect(FALSE, state.DrawnRect);
  state.DrawnRect = shown;
  DrawTrackRect(TRUE, state.DrawnRect);
}

}  // namespace m_Tolvane
