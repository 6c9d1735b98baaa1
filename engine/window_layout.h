// What the history keeps of one window: its parent, its place, its z-order and
// its text, read from the window and put back on it.
#pragma once

#include <windows.h>

#include <string>

namespace m_Tolvane {

struct WindowLayout {
  HWND parent = nullptr;  // 0 for a window that is not a child
  RECT place{};           // the parent's client pixels; screen pixels without a parent
  int above = 0;          // siblings above it; grab boxes and the editor do not count
  std::string text;
};

bool SameLayout(const WindowLayout& a, const WindowLayout& b);

WindowLayout ReadWindowLayout(HWND window);

// Reparents, places and restacks the window and sets its text where they
// differ. A window that is not a child keeps its z-order, which activation owns.
void ApplyWindowLayout(HWND window, const WindowLayout& layout);

// A grab box or the in-place editor: windows that come and go with the
// selection and the edit, not part of anyone's layout.
bool IsEngineWindow(HWND window);

}  // namespace m_Tolvane
