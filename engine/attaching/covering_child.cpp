#include "engine/attaching/covering_child.h"

#include <vector>

#ifndef _WIN32
#include <win32_window_generation.h>
#endif

#include "engine/attaching/container_list.h"
#include "engine/attaching/subclass.h"
#include "engine/properties.h"

namespace m_Tolvane {

namespace {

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

// A sibling below a child that is visible and enabled, with its screen rectangle.
struct Beneath {
  HWND window;
  RECT rect;
};

void FindBeneath(HWND child, std::vector<Beneath>& found) {
  found.clear();
  for (HWND below = GetWindow(child, GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT)) {
    if (!IsWindowVisible(below) || !IsWindowEnabled(below)) continue;
    Beneath beneath{below, {}};
    GetWindowRect(below, &beneath.rect);
    found.push_back(beneath);
  }
}

// The visible, enabled siblings below child, topmost first. A hit test comes
// with every mouse move, and the windows rarely change between two: our Win32
// layer counts their changes, and what was found stays good while the count
// stands. Real Win32 counts nothing: there, every call walks the siblings.
const std::vector<Beneath>& SiblingsBeneath(HWND child) {
  static std::vector<Beneath> found;
#ifdef _WIN32
  FindBeneath(child, found);
#else
  static HWND found_for = nullptr;
  static ULONGLONG found_at = 0;  // the count never stands at 0
  if (child != found_for || Win32WindowGeneration() != found_at) {
    FindBeneath(child, found);
    found_for = child;
    found_at = Win32WindowGeneration();
  }
#endif
  return found;
}

}  // namespace

POINT ScreenPointOf(LPARAM lParam) {
  return POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
}

bool CoversMouseTaker(HWND child, POINT screen) {
  // Whether a window takes the mouse is its properties' to say, read afresh.
  for (const Beneath& below : SiblingsBeneath(child)) {
    if (PtInRect(&below.rect, screen) && TakesMouse(below.window)) return true;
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
