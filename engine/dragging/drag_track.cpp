#include "engine/dragging/client_origin.h"
#include "engine/dragging/drag.h"
#include "engine/dragging/drag_end.h"
#include "engine/dragging/drag_steps.h"
#include "engine/dragging/group_drag.h"
#include "engine/editor/editor.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/grid/snap.h"
#include "engine/guides/guides.h"
#include "engine/history/history.h"
#include "engine/properties.h"

namespace m_Tolvane {

BOOL RaiseBeginDrag(HWND container, HWND child) {
  if (!HasEventSink(container)) return FALSE;
  const auto events = GetEventSink(container);
  const ReportingToHost reporting;
  return events ? events->EventBeginDrag(container, child) : FALSE;
}

void RaiseDragStep(HWND container, HWND child, RECT& rect, LONG& mode) {
  ClsEvents* const events = EventSinkForCall(container);
  if (!events) return;
  const ReportingToHost reporting;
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

// Where the outline of the rectangle the mouse has moved is drawn: on the
// grid of the accepting window under the cursor (0 for none). The children
// dragged along take the same offset.
RECT SnappedOutline(const EngineState& state, HWND window) {
  RECT shown = state.CurRect;
  if (window && GetPropValue(window, Prop::SnapToGrid) != 0) {
    const LONG pitch = GetPropLong(window, Prop::GridSize);
    if (pitch > 2) {
      shown = state.DrawnRect;
      // Rounding divides: only the edges the mode takes are rounded.
      const RECT snap = SnapScreenRect(state.CurRect, ClientOrigin(window), pitch, TakenEdgesOf(state.SizeMode));
      TakeSnappedEdges(shown, snap, state.SizeMode);
    }
  }
  return shown;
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
  const LONG dx = cursor.x - state.LastCursor.x;
  const LONG dy = cursor.y - state.LastCursor.y;
  state.LastCursor = cursor;
  MoveDragEdges(state.CurRect, state.SizeMode, dx, dy);
  SetSizeCursor();

  // A resize lines up within its own container, wherever the cursor is.
  const HWND guided = state.SizeMode != 0 ? state.CurContainer : accepting ? window : nullptr;
  const Guiding guiding = GuidingOver(guided);
  RECT shown = SnappedOutline(state, accepting && guiding != Guiding::suspended ? window : nullptr);
  SnapToGuides(guiding, guided, state.CurObject, state.CurRect, state.SizeMode, shown);
  const RECT lead = state.CurRect;
  // The host's changes of X, Y, Width, Height and SizeMode steer the drag.
  const LONG mode = state.SizeMode;
  RaiseDragStep(state.CurContainer, state.CurObject, state.CurRect, state.SizeMode);
  const bool followers_moved =
      state.Dragging && StepFollowers(state.CurContainer, mode, dx, dy, lead, shown);

  // DrawnRect stays the rectangle on the screen until it is redrawn, so a
  // drop, a nested step or an orphaned drag inside the handler erases exactly
  // what is shown.
  if (EndOrphanedDrag()) return;
  if (!EqualRect(&shown, &state.DrawnRect) || followers_moved) {
    DrawTrackRect(FALSE, state.DrawnRect);
    state.DrawnRect = shown;
    TakeFollowerOutlines();
    DrawTrackRect(TRUE, state.DrawnRect);
  }
  // Apart from the outlines: lines that come or go are inverted, the others stay.
  ShowGuides();
}

}  // namespace m_Tolvane
