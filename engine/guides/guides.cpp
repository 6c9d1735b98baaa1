#include "engine/guides/guides.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/dragging/client_origin.h"
#include "engine/dragging/group_drag.h"
#include "engine/editor/editor.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/guides/guide_field.h"
#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

namespace {

struct GuideLines {
  int count = 0;
  RECT lines[MaxGuideLines]{};

  bool Has(const RECT& line) const {
    return std::any_of(lines, lines + count, [&](const RECT& own) { return EqualRect(&own, &line) != 0; });
  }
};

struct GuideState {
  HWND window = nullptr;  // what field was built for
  HWND child = nullptr;
  LONG threshold = 0;
  GuideField field;
  GuideLines shown;    // on the screen
  GuideLines pending;  // of the last snap
};

GuideState& Guides() {
  static GuideState state;
  return state;
}

// The windows the host switched guides on for. The property says whether they
// are on; this only spares a drag over any other window reading it on every
// step.
std::unordered_set<HWND>& SwitchedOn() {
  static std::unordered_set<HWND> windows;
  return windows;
}

bool Follows(HWND window) {
  const std::vector<DragFollower>& followers = Followers();
  return std::any_of(followers.begin(), followers.end(), [&](const DragFollower& f) { return f.child == window; });
}

// The children the user sees that do not move with the outline, in screen pixels.
std::vector<RECT> Neighbours(HWND window, HWND child) {
  std::vector<RECT> rects;
  const HWND editor = OpenEditor();
  for (HWND w = GetWindow(window, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (w == child || w == editor || !IsWindowVisible(w) || Follows(w)) continue;
    if (m_API::GetWindowClassName(w) == GrabBoxClassName) continue;
    RECT rect{};
    GetWindowRect(w, &rect);
    rects.push_back(rect);
  }
  return rects;
}

// Inverts the lines of these that are not in those; inverting twice gives the
// screen back, so a line both have stays as it is.
void Invert(const GuideLines& these, const GuideLines& those = {}) {
  const HDC dc = State().TrackDC;
  for (int i = 0; i < these.count; ++i) {
    const RECT& line = these.lines[i];
    if (those.Has(line)) continue;
    PatBlt(dc, line.left, line.top, line.right - line.left, line.bottom - line.top, DSTINVERT);
  }
}

void Build(GuideState& guides, HWND window, HWND child) {
  RECT client{};
  GetClientRect(window, &client);
  const POINT origin = ClientOrigin(window);
  OffsetRect(&client, origin.x, origin.y);
  guides.field.Build(Neighbours(window, child), client);
  guides.window = window;
  guides.child = child;
  const LONG threshold = GetPropLong(window, GuideThresholdProp);
  guides.threshold = threshold > 0 ? std::min(threshold, MaxGuideThreshold) : DefaultGuideThreshold;
}

}  // namespace

void SetAlignmentGuides(HWND window, BOOL flag) {
  if (flag) {
    SwitchedOn().insert(window);
  } else {
    SwitchedOn().erase(window);
  }
  SetPropFlag(window, AlignmentGuidesProp, flag);
}

void SetGuideThreshold(HWND window, LONG pixels) {
  SetPropValue(window, GuideThresholdProp, std::clamp<LONG>(pixels, 1, MaxGuideThreshold));
}

void ForgetGuides(HWND container) {
  SwitchedOn().erase(container);
  RemovePropA(container, AlignmentGuidesProp);
  RemovePropA(container, GuideThresholdProp);
}

Guiding GuidingOver(HWND window) {
  if (!window || !SwitchedOn().contains(window) || GetPropValue(window, AlignmentGuidesProp) == 0) {
    return Guiding::none;
  }
  return GetKeyState(VK_MENU) < 0 ? Guiding::suspended : Guiding::guides;
}

void SnapToGuides(Guiding guiding, HWND window, HWND child, const RECT& raw, LONG mode, RECT& shown) {
  GuideState& guides = Guides();
  guides.pending.count = 0;
  if (guiding != Guiding::guides) return;
  if (window != guides.window || child != guides.child) Build(guides, window, child);
  const GuideSnap snap = guides.field.Snap(raw, mode, guides.threshold);
  if (snap.snapped[0]) {
    shown.left = snap.rect.left;
    shown.right = snap.rect.right;
  }
  if (snap.snapped[1]) {
    shown.top = snap.rect.top;
    shown.bottom = snap.rect.bottom;
  }
  // Only what lies on the screen, which also keeps the extents of lines a
  // host's far-off rectangles give within range.
  const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  for (int i = 0; i < snap.lineCount; ++i) {
    RECT& line = guides.pending.lines[guides.pending.count];
    if (IntersectRect(&line, &snap.lines[i], &screen)) ++guides.pending.count;
  }
}

void ShowGuides() {
  GuideState& guides = Guides();
  Invert(guides.shown, guides.pending);
  Invert(guides.pending, guides.shown);
  guides.shown = guides.pending;
}

void HideGuides() {
  GuideState& guides = Guides();
  Invert(guides.shown);
  guides = GuideState{};
}

}  // namespace m_Tolvane
