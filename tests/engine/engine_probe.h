// Reading what the engine left on windows: procedures, properties, the grab
// boxes, descendants.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace engine_test {

WNDPROC ProcOf(HWND window);
LONG_PTR PropOf(HWND window, const char* name);

// Every window below parent, grab boxes excluded, in the order
// EnumChildWindows gives.
std::vector<HWND> DescendantsOf(HWND parent);
// The children of parent from the top (GW_HWNDNEXT order), grab boxes excluded.
std::vector<HWND> StackOf(HWND parent);
std::vector<WNDPROC> ProcsOf(const std::vector<HWND>& windows);

HWND GrabBoxOf(HWND container, int box);
int VisibleGrabBoxes(HWND container);
// A grab box's rectangle in its container's client pixels.
RECT GrabBoxRect(HWND container, int box);

// The live windows and GDI objects the platform counts.
struct Counters {
  int windows, classes, gdi_objects, dcs;
  bool operator==(const Counters&) const = default;
};
Counters CountNow();

}  // namespace engine_test
