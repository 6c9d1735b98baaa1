#include "engine/history/window_layout.h"

#include <algorithm>

#include "engine/engine_state.h"
#include "engine/selection/grab_boxes.h"
#include "winapi/geometry.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

namespace {

HWND ParentOf(HWND window) {
  return (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
}

// The whole text: the editor's 255-character limit is not the window's.
std::string FullWindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const int read = GetWindowTextA(window, text.data(), length + 1);
  text.resize(read > 0 ? static_cast<size_t>(read) : 0);
  return text;
}

int SiblingsAbove(HWND parent, HWND window) {
  int above = 0;
  for (HWND sibling = GetWindow(window, GW_HWNDPREV); sibling; sibling = GetWindow(sibling, GW_HWNDPREV)) {
    if (!IsEngineWindow(sibling)) ++above;
  }
  return parent ? above : 0;
}

// The nearest sibling above that is not one of the engine's windows.
HWND LaidOutAbove(HWND window) {
  HWND above = GetWindow(window, GW_HWNDPREV);
  while (above && IsEngineWindow(above)) above = GetWindow(above, GW_HWNDPREV);
  return above;
}

void PlaceWindow(HWND window, const WindowLayout& layout) {
  if (layout.parent && GetParent(window) != layout.parent) SetParent(window, layout.parent);
  const RECT& r = layout.place;
  SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  if (FullWindowText(window) != layout.text) SetWindowTextA(window, layout.text.c_str());
}

// The parent's laid-out children from the top: the ranked ones in the slots
// their counts name, the others in their present order around them.
std::vector<HWND> StackOrder(HWND parent, std::vector<const LaidOutWindow*> ranked) {
  std::ranges::stable_sort(ranked, {}, [](const LaidOutWindow* w) { return w->layout.above; });
  std::vector<HWND> order;
  auto next = ranked.begin();
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsEngineWindow(child) || std::ranges::any_of(ranked, [&](auto w) { return w->window == child; })) continue;
    while (next != ranked.end() && (*next)->layout.above <= static_cast<int>(order.size())) {
      order.push_back((*next++)->window);
    }
    order.push_back(child);
  }
  while (next != ranked.end()) order.push_back((*next++)->window);
  return order;
}

// Moves only the children out of order; the engine's windows stay where they are
// unless a move passes them.
void Restack(const std::vector<HWND>& order) {
  HWND above = nullptr;
  for (const HWND child : order) {
    if (LaidOutAbove(child) != above) {
      SetWindowPos(child, above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    above = child;
  }
}

}  // namespace

bool SameLayout(const WindowLayout& a, const WindowLayout& b) {
  return a.parent == b.parent && EqualRect(&a.place, &b.place) && a.above == b.above && a.text == b.text &&
         a.selection == b.selection;
}

WindowLayout ReadWindowLayout(HWND window) {
  WindowLayout layout;
  layout.parent = ParentOf(window);
  GetWindowRect(window, &layout.place);
  if (layout.parent) m_API::ScreenRectToClient(layout.parent, layout.place);
  layout.above = SiblingsAbove(layout.parent, window);
  layout.text = FullWindowText(window);
  return layout;
}

void ApplyWindowLayouts(const std::vector<LaidOutWindow>& windows) {
  std::vector<HWND> parents;
  for (const LaidOutWindow& w : windows) {
    if (!IsWindow(w.window)) continue;
    PlaceWindow(w.window, w.layout);
    if (w.layout.parent && std::ranges::find(parents, w.layout.parent) == parents.end()) {
      parents.push_back(w.layout.parent);
    }
  }
  for (const HWND parent : parents) {
    std::vector<const LaidOutWindow*> ranked;
    for (const LaidOutWindow& w : windows) {
      if (w.layout.parent == parent && IsWindow(w.window) && GetParent(w.window) == parent) ranked.push_back(&w);
    }
    Restack(StackOrder(parent, std::move(ranked)));
  }
}

bool IsEngineWindow(HWND window) {
  return window == State().EditorHwnd || m_API::GetWindowClassName(window) == GrabBoxClassName;
}

}  // namespace m_Tolvane
