/*
 * Collects window handles through one callback, which gets the caller's vector as its LPARAM.
 */
#include "window_lists.h"

namespace fuzz {

namespace {

BOOL CALLBACK collect(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  // FALSE would end the listing at this window.
  return TRUE;
}

}  // namespace

std::vector<HWND> top_level_windows() {
  std::vector<HWND> windows;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> windows_below(HWND window) {
  std::vector<HWND> windows;
  EnumChildWindows(window, collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

}  // namespace fuzz
