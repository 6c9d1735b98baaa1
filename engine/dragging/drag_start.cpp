#include <vector>

#include "engine/dragging/drag.h"
#include "engine/dragging/drag_end.h"
#include "engine/dragging/drag_origin.h"
#include "engine/dragging/drag_steps.h"
#include "engine/dragging/group_drag.h"
#include "engine/dragging/quick_click.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/keyboard/keyboard.h"
#include "engine/selection/band.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/group.h"
#include "engine/selection/selection.h"
#include "winapi/forms_runtime.h"
#include "winapi/host_bool.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

namespace {

// Ctrl takes the child out of the selection when it is in it and adds it
// otherwise, Shift adds it; a plain press on a member keeps the selection.
// The child pressed becomes the primary one. False when it left.
bool PickForGroup(HWND container, HWND child, WPARAM keys) {
  if ((keys & MK_CONTROL) && IsSelected(container, child)) {
    RemoveFromSelection(container, child);
    return false;
  }
  if ((keys & (MK_CONTROL | MK_SHIFT)) || IsSelected(container, child)) {
    AddToSelection(container, child);
  } else {
    SelectGroup(container, {child});
  }
  return true;
}

}  // namespace

void ContainerMouseDown(HWND hWndContainer, LONG x, LONG y, WPARAM keys) {
  if (State().Dragging || BandRunning()) return;
  const Press press = PressAt(hWndContainer, x, y);
  const HWND hit = ChildUnderPress(hWndContainer, POINT{x, y});
  if (m_API::GetWindowClassName(hit) == GrabBoxClassName) return;
  EndEdit(FALSE);
  // A point outside the container (reachable only under a capture) gives no
  // window at all; it counts as the empty background.
  if (!hit || hit == hWndContainer) {
    if (HasMultiSelect(hWndContainer)) {
      PressBackground(hWndContainer, press.at, press.held, (keys & (MK_CONTROL | MK_SHIFT)) != 0);
    } else {
      ClearSelection(hWndContainer);
    }
    FocusKeyboardLayout(hWndContainer);
    return;
  }
  if (!HasMultiSelect(hWndContainer)) {
    SetSelectedHwnd(hWndContainer, hit);
  } else if (!PickForGroup(hWndContainer, hit, keys)) {
    FocusKeyboardLayout(hWndContainer);
    return;
  }
  FocusKeyboardLayout(hWndContainer);
  HideGrabBoxes(hWndContainer);
  m_API::DoEvents();
  StartDrag(hWndContainer, hit, 0, press);
  EndDragReleasedEarly(press);
}

void StartDrag(HWND hWndContainer, HWND hWndObject, LONG mode, const Press& press) {
  EngineState& state = State();
  if (state.Dragging) return;
  const DragOrigin asked = FindOrigin(hWndContainer, hWndObject);
  const HWND focus = GetFocus();
  if (RaiseBeginDrag(hWndContainer, hWndObject)) {
    if (!state.Dragging) {
      SelectAfterCancel(asked);
      ShowSecondaryBoxes(hWndContainer, true);
    }
    return;
  }
  if (!state.Dragging && StillInContainer(hWndContainer, hWndObject)) GatherFollowers(hWndContainer, hWndObject);
  // The handlers may have started a drag of their own, detached the container
  // or taken the child out of it: the drag the host heard of ends at once.
  if (state.Dragging || !StillInContainer(hWndContainer, hWndObject)) {
    std::vector<HWND> followers;
    if (!state.Dragging) {
      for (const DragFollower& f : Followers()) followers.push_back(f.child);
      Followers().clear();
      SelectAfterCancel(asked);
    }
    RaiseDragCancel(asked, hWndObject);
    for (const HWND follower : followers) RaiseDragCancel(asked, follower);
    return;
  }
  // Where the handlers left the child.
  Origin() = FindOrigin(hWndContainer, hWndObject);

  state.Dragging = m_API::HostTrue;
  state.CurContainer = hWndContainer;
  state.CurObject = hWndObject;
  TakeKeysForDrag(hWndContainer, focus);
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
