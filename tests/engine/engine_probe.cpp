/*
 * Reads window state back for the tests: procedures, properties, child lists, grab boxes and
 * object counts. The two list helpers leave grab boxes out by class name, so showing or hiding
 * them does not change a list. The grab box helpers find each box through a handle the container
 * keeps in a property.
 */
#include "engine_probe.h"

#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"
#include "win32_host.h"
#include "winapi/geometry.h"
#include "winapi/window_strings.h"

namespace engine_test {

WNDPROC ProcOf(HWND window) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)); }

LONG_PTR PropOf(HWND window, const char* name) { return reinterpret_cast<LONG_PTR>(GetPropA(window, name)); }

std::vector<HWND> DescendantsOf(HWND parent) {
  std::vector<HWND> found;
  // Goes down to grandchildren too. The callback cannot capture, so the list travels through the
  // LPARAM.
  EnumChildWindows(
      parent,
      [](HWND window, LPARAM list) -> BOOL {
        if (m_API::GetWindowClassName(window) != m_Tolvane::GrabBoxClassName) {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

std::vector<HWND> StackOf(HWND parent) {
  std::vector<HWND> stack;
  // Direct children only, from the top of the Z order down.
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (m_API::GetWindowClassName(child) != m_Tolvane::GrabBoxClassName) stack.push_back(child);
  }
  return stack;
}

std::vector<WNDPROC> ProcsOf(const std::vector<HWND>& windows) {
  std::vector<WNDPROC> procs;
  for (HWND w : windows) procs.push_back(ProcOf(w));
  return procs;
}

HWND GrabBoxOf(HWND container, int box) {
  return reinterpret_cast<HWND>(PropOf(container, m_Tolvane::Prop::HwndGrab(box).c_str()));
}

int VisibleGrabBoxes(HWND container) {
  int visible = 0;
  for (int box = 1; box <= m_Tolvane::GrabBoxCount; ++box) {
    // A missing box gives a null handle, which counts as not visible, as does a box whose
    // container is hidden.
    if (IsWindowVisible(GrabBoxOf(container, box))) ++visible;
  }
  return visible;
}

RECT GrabBoxRect(HWND container, int box) {
  RECT r{};
  GetWindowRect(GrabBoxOf(container, box), &r);
  m_API::ScreenRectToClient(container, r);
  return r;
}

Counters CountNow() {
  return {Win32HostCount(WIN32_COUNT_WINDOWS), Win32HostCount(WIN32_COUNT_CLASSES),
          Win32HostCount(WIN32_COUNT_GDI_OBJECTS), Win32HostCount(WIN32_COUNT_DCS)};
}

}  // namespace engine_test
