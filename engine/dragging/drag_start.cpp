#include "engine/dragging/drag.h"
#include "engine/dragging/drag_end.h"
#include "engine/dragging/quick_click.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/keyboard/keyboard.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/selection.h"
#include "winapi/forms_runtime.h"
#include "winapi/host_bool.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

void ContainerMouseDown(HWND hWndContainer, LONG x, LONG y) {
  if (State().Dragging) return;
  const Press press = PressAt(hWndContainer, x, y);
  const HWND hit = ChildWindowFromPoint(hWndContainer, POINT{x, y});
  if (m_API::GetWindowClassName(hit) == GrabBoxClassName) return;
  EndEdit(FALSE);
  // A point outside the container (reachable only under a capture) gives no
  // window at all; it counts as the empty background.
  if (!hit || hit == hWndContainer) {
    ClearSelection(hWndContainer);
    FocusKeyboardLayout(hWndContainer);
    return;
  }
  SetSelectedHwnd(hWndContainer, hit);
  FocusKeyboardLayout(hWndContainer);
  HideGrabBoxes(hWndContainer);
  m_API::DoEvents();
  StartDrag(hWndContainer, hit, 0, press);
  EndDragReleasedEarly(press);
}

void StartDrag(HWND hWndContainer, HWND hWndObject, LONG mode, const Press& press) {
  EngineState& state = State();
  if (state.Dragging) return;
  if (HasEventSink(hWndContainer)) {
    if (const auto events = GetEventSink(hWndContainer);
        events && events->EventBeginDrag(hWndContainer, hWndObject)) {
      PlaceGrabBoxes(hWndContainer, hWndObject);
      return;
    }
  }
  // The handler may have started a drag of its own or detached the container.
  if (state.Dragging || !IsAttachedContainer(hWndContainer)) return;

  state.Dragging = m_API::HostTrue;
  state.CurContainer = hWndContainer;
  state.CurObject = hWndObject;
  TakeFocusForDrag(hWndContainer);
  SetCapture(hWndContainer);
  state.TrackDC = GetDC(nullptr);
  SetROP2(state.TrackDC, R2_NOTXORPEN);
  state.TrackPen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  state.TrackOldPen = SelectObject(state.TrackDC, state.TrackPen);
  GetWindowRect(hWndObject, &state.CurRect);
  state.DrawnRect = state.CurRect;
  state.LastCursor = press.at;
  state.SizeMode = mode;
  SetSizeCursor();
  state.RectShown = 0;
  DrawTrackRect(TRUE, state.DrawnRect);
  // A press whose release was taken before the drag began ends it before
  // anything else is taken: a double-click's second press, come meanwhile,
  // would find a drag and be lost.
  if (EndDragReleasedEarly(press)) return;
  // Moves and even the release of a quick click are handled in here.
  m_API::DoEvents();
  EndOrphanedDrag();
}

}  // namespace m_Tolvane
