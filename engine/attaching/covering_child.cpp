#include "engine/attaching/covering_child.h"

#include "engine/attaching/container_list.h"
#include "engine/attaching/subclass.h"
#include "engine/properties.h"

namespace m_Tolvane {

namespace {

bool Contains(HWND window, POINT screen) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return PtInRect(&rect, screen) != 0;
}

// Transparent windows let the press go on: the engine's children with dragging
// on, in a parent with dragging on. All others answer it themselves.
bool TakesMouse(HWND window) {
  return !Subclassed(window) || GetPropValue(window, Prop::DragEnabled) == 0 ||
         GetPropValue(GetParent(window), Prop::DragEnabled) == 0;
}

bool IsClientMouseMessage(UINT msg) {
  switch (msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

}  // namespace

POINT ScreenPointOf(LPARAM lParam) {
  return POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
}

bool CoversMouseTaker(HWND child, POINT screen) {
  for (HWND below = GetWindow(child, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT)) {
    if (IsWindowVisible(below) && IsWindowEnabled(below) && Contains(below, screen) && TakesMouse(below)) return true;
  }
  return false;
}

bool PassMouseToContainer(HWND child, UINT msg, WPARAM wParam, LPARAM lParam) {
  const HWND container = GetParent(child);
  if (!IsClientMouseMessage(msg) || !ListHasContainer(container)) return false;
  POINT point = ScreenPointOf(lParam);  // client pixels here, read the same way
  MapWindowPoints(child, container, &point, 1);
  SendMessageA(container, msg, wParam, MAKELPARAM(static_cast<SHORT>(point.x), static_cast<SHORT>(point.y)));
  return true;
}

}  // namespace m_Tolvane
