// What the history keeps of one window: its parent, its place, its z-order and
// its text, read from the window and put back on it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace m_Tolvane {

struct WindowLayout {
  HWND parent = nullptr;  // 0 for a window that is not a child
  RECT place{};           // the parent's client pixels; screen pixels without a parent
  int above = 0;          // siblings above it; grab boxes and the editor do not count
  std::string text;
  // Only in an entry that changed a container's selection and nothing else:
  // its selected children, the primary first.
  std::optional<std::vector<HWND>> selection;
};

bool SameLayout(const WindowLayout& a, const WindowLayout& b);

WindowLayout ReadWindowLayout(HWND window);

struct LaidOutWindow {
  HWND window;
  const WindowLayout& layout;
};

// Reparents, places and restacks the windows and sets their texts where they
// differ. The counts of siblings above were read from one arrangement and
// hold only all together, so each parent's children are restacked in one
// pass after every window is in its parent; the children not given keep
// their order in the slots left. A window that is not a child keeps its
// z-order, which activation owns.
void ApplyWindowLayouts(const std::vector<LaidOutWindow>& windows);

// A grab box or the in-place editor: windows that come and go with the
// selection and the edit, not part of anyone's layout.
bool IsEngineWindow(HWND window);

}  // namespace m_Tolvane
