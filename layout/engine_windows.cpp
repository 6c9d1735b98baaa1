/*
 * Recognises the engine's windows by window properties and a class name alone, without calling the
 * engine, and hides grab boxes through the handles stored there.
 */
#include "layout/engine_windows.h"

#include <string>

#include "winapi/window_strings.h"

namespace m_Layout {

namespace {

constexpr int GrabBoxCount = 8;

HWND GrabBox(HWND container, int box) {
  return static_cast<HWND>(GetPropA(container, ("HwndGrab" + std::to_string(box)).c_str()));
}

}  // namespace

bool IsAttachedContainer(HWND window) {
  // Both properties are required; a window with a saved procedure but no first grab box does not
  // count.
  return IsWindow(window) && GetPropA(window, "PrevWndProc") && GrabBox(window, 1);
}

bool IsGrabBox(HWND window) { return m_API::GetWindowClassName(window) == "ZOBRISK_GrabBox20"; }

bool IsEditable(HWND child) {
  const HWND parent = GetParent(child);
  return IsAttachedContainer(parent) && GetPropA(parent, "AllowEdit");
}

void HideGrabBoxesOf(HWND container) {
  for (int box = 1; box <= GrabBoxCount; ++box) ShowWindow(GrabBox(container, box), SW_HIDE);
}

}  // namespace m_Layout
