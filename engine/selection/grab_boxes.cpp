/*
 * Creates, places, hides and destroys the boxes around a container's selected child. Their handles
 * live in numbered properties of the container, and each box carries its own number for
 * GrabBoxWndProc. The class has to be registered before CreateGrabBoxes runs. Placing, hiding and
 * destroying also refresh the looks, because a change in one container can alter how the boxes of
 * another should look.
 */
#include "engine/selection/grab_boxes.h"

#include "engine/dragging/drag.h"
#include "engine/engine_state.h"
#include "engine/keyboard/keyboard.h"
#include "engine/properties.h"
#include "engine/selection/group.h"
#include "winapi/m_api.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

namespace {

HWND GrabBox(HWND hWndContainer, int box) {
  return GetPropHandle<HWND>(hWndContainer, Prop::HwndGrab(box).c_str());
}

void ShowGrabBoxes(HWND hWndContainer, int show) {
  for (int box = 1; box <= GrabBoxCount; ++box) ShowWindow(GrabBox(hWndContainer, box), show);
}

// Top-left corner of a box around a child at r (container client pixels):
// corners and side middles just outside the child, touching it.
POINT GrabBoxCorner(int box, const RECT& r) {
  // For a child from 100 to 200 across, offset is 3 and mx is 150 - 3 = 147, so a middle box
  // covers 147 to 153; the left boxes start at 93 and end at 99, just short of the child.
  const LONG offset = GrabBoxSize / 2;
  const LONG mx = r.left + (r.right - r.left) / 2 - offset;
  const LONG my = r.top + (r.bottom - r.top) / 2 - offset;
  const LONG left = r.left - GrabBoxSize;
  const LONG top = r.top - GrabBoxSize;
  switch (box) {
    case 1: return {left, top};
    case 2: return {mx, top};
    case 3: return {r.right, top};
    case 4: return {left, my};
    case 5: return {r.right, my};
    case 6: return {left, r.bottom};
    case 7: return {mx, r.bottom};
    default: return {r.right, r.bottom};
  }
}

}  // namespace

HWND ChildUnderPress(HWND hWndContainer, POINT point) {
  const HWND hit = ChildWindowFromPoint(hWndContainer, point);
  if (!hit || IsWindowVisible(hit) || m_API::GetWindowClassName(hit) != GrabBoxClassName) return hit;
  // This call returns the container itself when no shown child lies at the point, and the first
  // hit is then kept.
  const HWND shown = ChildWindowFromPointEx(hWndContainer, point, CWP_SKIPINVISIBLE);
  return shown && shown != hWndContainer ? shown : hit;
}

void RegisterGrabBoxClass() {
  if (State().GrabClassRegistered) return;
  WNDCLASSA grab_class{};
  grab_class.lpfnWndProc = GrabBoxWndProc;
  grab_class.hInstance = m_API::AppInstance();
  grab_class.lpszClassName = GrabBoxClassName;
  // The flag is set only on success, so a failed registration is tried again at the next call.
  State().GrabClassRegistered = RegisterClassA(&grab_class) ? m_API::HostTrue : m_API::HostFalse;
}

void UnregisterGrabBoxClass() {
  if (!State().GrabClassRegistered) return;
  UnregisterClassA(GrabBoxClassName, m_API::AppInstance());
  State().GrabClassRegistered = m_API::HostFalse;
}

BOOL CreateGrabBoxes(HWND hWndContainer) {
  for (int box = 1; box <= GrabBoxCount; ++box) {
    SetPropA(hWndContainer, Prop::HwndGrab(box).c_str(), CreateGrabBox(hWndContainer, box));
  }
  return m_API::HostTrue;
}

BOOL DestroyGrabBoxes(HWND hWndContainer) {
  for (int box = 1; box <= GrabBoxCount; ++box) {
    const std::string name = Prop::HwndGrab(box);
    const HWND h = GetPropHandle<HWND>(hWndContainer, name.c_str());
    // The property goes first, so that code run by the destruction finds no handle to a dying box.
    RemovePropA(hWndContainer, name.c_str());
    DestroyWindow(h);
  }
  // Once its boxes are gone the container no longer counts as showing a selection, which can make
  // another container's boxes active.
  RefreshSelectionLooks();
  return m_API::HostTrue;
}

void HideGrabBoxes(HWND hWndContainer) {
  ShowGrabBoxes(hWndContainer, SW_HIDE);
  ShowSecondaryBoxes(hWndContainer, false);
  RefreshSelectionLooks();
}

void FrameWithBoxes(HWND hWndContainer, HWND hWndObject, const GrabBoxSet& boxes) {
  RECT child{};
  GetWindowRect(hWndObject, &child);
  // SetWindowPos places a child window in its parent's client coordinates, so the screen rectangle
  // is converted first.
  m_API::ScreenRectToClient(hWndContainer, child);
  // Without SWP_NOZORDER every box is also raised above the child and its
  // siblings, box 8 ending topmost.
  for (int box = 1; box <= GrabBoxCount; ++box) {
    const POINT corner = GrabBoxCorner(box, child);
    SetWindowPos(boxes[box - 1], HWND_TOP, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // Shown only after all of them are placed, so hidden boxes do not appear at their old spots.
  for (const HWND box : boxes) ShowWindow(box, SW_SHOW);
}

HWND CreateGrabBox(HWND hWndContainer, int box) {
  // Without WS_VISIBLE the box starts hidden at the client origin until FrameWithBoxes places it.
  const HWND h = CreateWindowExA(0, GrabBoxClassName, "", WS_CHILD, 0, 0, GrabBoxSize, GrabBoxSize, hWndContainer,
                                 nullptr, nullptr, nullptr);
  SetPropValue(h, Prop::GrabBoxID, box);
  return h;
}

void PlaceGrabBoxes(HWND hWndContainer, HWND hWndObject) {
  // Hidden before the dragging test, so boxes left from an earlier selection go away even when
  // none are placed.
  ShowGrabBoxes(hWndContainer, SW_HIDE);
  if (GetPropValue(hWndContainer, Prop::DragEnabled) == 0) {
    RefreshSelectionLooks();
    return;
  }
  GrabBoxSet boxes{};
  for (int box = 1; box <= GrabBoxCount; ++box) boxes[box - 1] = GrabBox(hWndContainer, box);
  FrameWithBoxes(hWndContainer, hWndObject, boxes);
  // Has to follow the showing, as RefreshSelectionLooks counts containers by whether box 1 is
  // visible.
  RefreshSelectionLooks();
  m_API::DoEvents();
}

}  // namespace m_Tolvane
