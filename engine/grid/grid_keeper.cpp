/*
 * Frees a window's grid when the window ends, by putting a procedure in front of the one it has
 * and passing messages on to that. The map from window to earlier procedure drives everything:
 * KeepGrid adds an entry, and WM_NCDESTROY or Unwatch takes it out. A watch buried under a later
 * subclass keeps its entry, since it must still forward.
 */
#include "engine/grid/grid_keeper.h"

#include <unordered_map>
#include <vector>

#include "engine/attaching/subclass.h"
#include "engine/grid/grid.h"
#include "engine/properties.h"
#include "winapi/func_ptr.h"

namespace m_Tolvane {

namespace {

// The procedure each watched window had before the watch.
std::unordered_map<HWND, WNDPROC>& Watched() {
  static std::unordered_map<HWND, WNDPROC> watched;
  return watched;
}

LRESULT CALLBACK GridKeeperWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto found = Watched().find(hwnd);
  if (found == Watched().end()) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // Copied out first, because the erase below invalidates found while the call at the end still
  // needs the procedure.
  const WNDPROC previous = found->second;
  if (msg == WM_NCDESTROY) {
    ReleaseGrid(hwnd);
    Watched().erase(found);
  }
  return CallWindowProcA(previous, hwnd, msg, wParam, lParam);
}

bool WatchOnTop(HWND window) {
  return GetWindowLongPtrA(window, GWLP_WNDPROC) == m_API::FuncPtrToLong(GridKeeperWndProc);
}

// Only where the watch is the window's procedure: setting the old one back
// under a later subclass would cut that one out.
bool Unwatch(HWND window) {
  const auto found = Watched().find(window);
  if (found == Watched().end() || !WatchOnTop(window)) return false;
  SetWindowLongPtrA(window, GWLP_WNDPROC, m_API::FuncPtrToLong(found->second));
  Watched().erase(found);
  return true;
}

}  // namespace

void KeepGrid(HWND window) {
  if (!GetPropValue(window, Prop::GridBrush) || Subclassed(window) || Watched().contains(window)) return;
  const LONG_PTR previous = GetWindowLongPtrA(window, GWLP_WNDPROC);
  if (!previous) return;
  // The entry must exist before the procedure is installed, or the first message would miss it and
  // go to DefWindowProcA.
  Watched().emplace(window, reinterpret_cast<WNDPROC>(previous));
  SetWindowLongPtrA(window, GWLP_WNDPROC, m_API::FuncPtrToLong(GridKeeperWndProc));
}

void DropGridKeeper(HWND window) { Unwatch(window); }

void ReleaseKeptGrids() {
  std::vector<HWND> windows;
  // Unwatch erases from the map, so the loop below runs over a copy of the keys.
  for (const auto& [window, previous] : Watched()) windows.push_back(window);
  for (const HWND window : windows) {
    ReleaseGrid(window);
    Unwatch(window);
  }
}

}  // namespace m_Tolvane
