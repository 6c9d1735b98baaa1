#include "engine/window_layout.h"

#include "engine/engine_state.h"
#include "engine/grab_boxes.h"
#include "winapi/geometry.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

namespace {

// GetParent returns the owner of a popup window, so without the WS_CHILD test an owner would be
// recorded as a parent.
HWND ParentOf(HWND window) {
  return (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
}

// The whole text: the editor's 255-character limit is not the window's.
std::string FullWindowText(HWND window) {
  const int length = GetWindowTextLengthA(window);
  if (length <= 0) return {};
  // One byte more than the length, for the terminating null. The reported length can exceed the
  // real text, so the string is cut afterwards to what was copied.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const int read = GetWindowTextA(window, text.data(), length + 1);
  text.resize(read > 0 ? static_cast<size_t>(read) : 0);
  return text;
}

// The siblings of window from the top, itself and the engine's windows left out.
template <typename Visit>
void ForEachLaidOutSibling(HWND parent, HWND window, Visit visit) {
  for (HWND sibling = GetWindow(parent, GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling != window && !IsEngineWindow(sibling) && !visit(sibling)) return;
  }
}

// Without a parent the siblings are other top-level windows, whose order is not part of a layout,
// so the count is then 0.
int SiblingsAbove(HWND parent, HWND window) {
  int above = 0;
  for (HWND sibling = GetWindow(window, GW_HWNDPREV); sibling; sibling = GetWindow(sibling, GW_HWNDPREV)) {
    if (!IsEngineWindow(sibling)) ++above;
  }
  return parent ? above : 0;
}

// The window to insert after so that `above` laid-out siblings lie above.
HWND InsertAfterFor(HWND parent, HWND window, int above) {
  if (above <= 0) return HWND_TOP;
  HWND after = HWND_BOTTOM;
  int seen = 0;
  ForEachLaidOutSibling(parent, window, [&](HWND sibling) {
    if (++seen < above) return true;
    after = sibling;
    return false;
  });
  return after;
}

}  // namespace

bool SameLayout(const WindowLayout& a, const WindowLayout& b) {
  return a.parent == b.parent && EqualRect(&a.place, &b.place) && a.above == b.above && a.text == b.text;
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

void ApplyWindowLayout(HWND window, const WindowLayout& layout) {
  UINT flags = SWP_NOACTIVATE;
  HWND after = nullptr;
  if (layout.parent) {
    if (GetParent(window) != layout.parent) SetParent(window, layout.parent);
    after = InsertAfterFor(layout.parent, window, layout.above);
  } else {
    flags |= SWP_NOZORDER;
  }
  const RECT& r = layout.place;
  SetWindowPos(window, after, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
  if (FullWindowText(window) != layout.text) SetWindowTextA(window, layout.text.c_str());
}

bool IsEngineWindow(HWND window) {
  return window == State().EditorHwnd || m_API::GetWindowClassName(window) == GrabBoxClassName;
}

}  // namespace m_Tolvane
