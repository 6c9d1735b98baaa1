#include "engine/dragging/client_area.h"
#include "engine/dragging/client_origin.h"
#include "engine/dragging/drag.h"
#include "engine/dragging/drag_end.h"
#include "engine/dragging/drag_origin.h"
#include "engine/dragging/drag_steps.h"
#include "engine/dragging/group_drag.h"
#include "engine/editor/editor.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/grid/snap.h"
#include "engine/history/history.h"
#include "engine/keyboard/keyboard.h"
#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/group.h"
#include "engine/selection/selection.h"
#include "winapi/geometry.h"

namespace m_Tolvane {

namespace {

// A resize, and a move released on the source container's window rectangle
// (edges included), stay; a move released elsewhere goes to the first window
// from the one under the cursor up whose "AcceptDragDrop" is exactly 1.
HWND ChooseTarget(HWND container) {
  RECT frame{};
  GetWindowRect(container, &frame);
  POINT cursor{};
  GetCursorPos(&cursor);
  if (m_API::PointInRect(cursor, frame) || State().SizeMode != 0) return container;
  for (HWND window = WindowFromPoint(cursor); window; window = GetParent(window)) {
    if (GetPropValue(window, Prop::AcceptDragDrop) == 1) return window;
  }
  return nullptr;
}

// Moves taken from the queue before the drag was under way (a quick flick)
// left the cursor ahead of the last step.
void CatchUpWithCursor() {
  POINT cursor{};
  GetCursorPos(&cursor);
  const POINT last = State().LastCursor;
  if (cursor.x != last.x || cursor.y != last.y) TrackDrag();
}

// The receiving container's host may refuse the child.
BOOL RaiseObjectDrop(HWND container, HWND target, HWND child) {
  if (!HasEventSink(target)) return FALSE;
  const auto events = GetEventSink(target);
  const ReportingToHost reporting;
  return events ? events->ObjectDrop(container, target, child) : FALSE;
}

// StopDrag, the choice of a target and ObjectDrop, then the placement; the
// container the child is to be selected in, or 0. The handlers may have
// detached either container or moved, reparented or destroyed the child:
// the drop then places nothing and ends as a cancel.
HWND Drop(HWND container, HWND child) {
  HWND target = container;
  RECT& rect = State().CurRect;
  const BOOL cancelled = RaiseStopDrag(container, child, rect);
  if (!cancelled) {
    target = ChooseTarget(container);
    if (target && target != container && RaiseObjectDrop(container, target, child)) target = nullptr;
    if (target && !IsAttachedContainer(target)) target = nullptr;
  }
  if (!StillAtOrigin(Origin())) {
    SelectAfterCancel(Origin());
    return nullptr;
  }
  if (!cancelled && target) {
    BeginLayoutChange(&child, 1);
    PlaceChild(container, target, child, rect);
    EndLayoutChange();
  }
  return target ? target : container;
}

struct GroupMember {
  HWND child;
  RECT rect;
  HWND target;  // 0: stays where it is
};

// Each member hears StopDrag and, going elsewhere, its own ObjectDrop, which
// may keep it alone where it was; the members placed make one history entry.
// The members that went to the target are selected there, the primary first;
// the source keeps what stayed selected in it.
void DropGroup(HWND container, HWND primary) {
  std::vector<GroupMember> members{{primary, State().CurRect, nullptr}};
  for (const DragFollower& f : Followers()) members.push_back({f.child, f.drawn, nullptr});
  const HWND chosen = ChooseTarget(container);
  std::vector<HWND> placed;
  for (GroupMember& m : members) {
    m_API::NormalizeRect(m.rect);
    if (!IsWindow(m.child) || RaiseStopDrag(container, m.child, m.rect)) continue;
    if (chosen && chosen != container && RaiseObjectDrop(container, chosen, m.child)) continue;
    m.target = chosen;
    if (m.target && IsWindow(m.child)) placed.push_back(m.child);
  }
  BeginLayoutChange(placed.data(), static_cast<int>(placed.size()));
  RememberSelection(container);
  if (chosen) RememberSelection(chosen);
  std::vector<HWND> moved;
  for (GroupMember& m : members) {
    // The handlers may have detached either container.
    if (!m.target || !IsAttachedContainer(container) || !IsAttachedContainer(m.target)) continue;
    if (!IsWindow(m.child) || GetParent(m.child) != container) continue;
    if (m.target != container) ForgetSecondary(m.child);
    PlaceChild(container, m.target, m.child, m.rect);
    if (m.target != container) moved.push_back(m.child);
  }
  const HWND home = IsWindow(primary) ? GetParent(primary) : container;
  if (IsAttachedContainer(home)) FocusKeyboardLayout(home);
  SelectGroup(container, SelectedChildren(container));
  if (!moved.empty()) SelectGroup(chosen, moved);
  EndLayoutChange();
}

}  // namespace

BOOL RaiseStopDrag(HWND container, HWND child, RECT& rect) {
  if (!HasEventSink(container)) return FALSE;
  const auto events = GetEventSink(container);
  if (!events) return FALSE;
  LONG Width = SaturatedSub(rect.right, rect.left);
  LONG Height = SaturatedSub(rect.bottom, rect.top);
  const ReportingToHost reporting;
  const BOOL Cancel = events->EventStopDrag(container, child, rect.left, rect.top, Width, Height);
  rect.right = SaturatedAdd(rect.left, Width);
  rect.bottom = SaturatedAdd(rect.top, Height);
  return Cancel;
}

void PlaceChild(HWND container, HWND target, HWND child, RECT& rect) {
  LockWindowUpdate(target);
  if (target != container) SetParent(child, target);
  const POINT origin = ClientOrigin(target);
  ShiftRect(rect, -std::int64_t{origin.x}, -std::int64_t{origin.y});
  // A child left wholly outside its container's client area could not be
  // seen or picked up again.
  BringIntoClientArea(target, rect);
  const LONG width = SaturatedSub(rect.right, rect.left);
  const LONG height = SaturatedSub(rect.bottom, rect.top);
  constexpr UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  SetWindowPos(child, nullptr, rect.left, rect.top, width, height, flags);
  const HWND editor = OpenEditor();
  if (editor && EditedChild(editor) == child && GetParent(editor) == target) {
    SetWindowPos(editor, nullptr, rect.left, rect.top, width, height, flags);
  }
  LockWindowUpdate(nullptr);
}

void EndDrag(HWND hWndContainer) {
  EngineState& state = State();
  if (!state.Dragging) return;
  CatchUpWithCursor();
  if (!state.Dragging) return;
  ReleaseDragResources();
  state.CurRect = state.DrawnRect;
  m_API::NormalizeRect(state.CurRect);
  const DragOrigin origin = Origin();
  // The child destroyed during its own drag, or the selection changed under
  // it: there is nothing to drop.
  const HWND child = GetPropHandle<HWND>(hWndContainer, Prop::SelectedHwnd);
  if (hWndContainer != origin.container || child != origin.child || !StillInContainer(hWndContainer, child)) {
    return FinishCancelledDrag();
  }
  if (HasMultiSelect(hWndContainer)) {
    DropGroup(hWndContainer, child);
    return ClearDragState();
  }
  const HWND home = Drop(hWndContainer, child);
  ClearDragState();
  if (!home) return;
  // The host's StopDrag or ObjectDrop handler may have destroyed the child.
  if (!IsWindow(child)) return ClearSelection(home);
  SetSelectedHwnd(home, child);
  FocusKeyboardLayout(home);
  PlaceGrabBoxes(home, child);
}

}  // namespace m_Tolvane
