#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/dragging/one_step.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/grid/snap.h"
#include "engine/history/history.h"
#include "engine/keyboard/keyboard.h"
#include "engine/selection/band.h"
#include "engine/selection/group.h"

namespace m_Tolvane {

namespace {

// The selected children and their places (screen pixels), the primary first;
// none while a drag, a band or a reported step runs.
struct Placed {
  HWND child;
  RECT rect;
};

std::vector<Placed> PlacedSelection(HWND container) {
  std::vector<Placed> placed;
  if (State().Dragging || BandRunning() || Keyboard().Stepping) return placed;
  for (const HWND child : SelectedChildren(container)) {
    RECT rect{};
    GetWindowRect(child, &rect);
    placed.push_back({child, rect});
  }
  return placed;
}

LONG Width(const RECT& r) { return SaturatedSub(r.right, r.left); }
LONG Height(const RECT& r) { return SaturatedSub(r.bottom, r.top); }
std::int64_t Centre(LONG low, LONG high) { return (std::int64_t{low} + high) / 2; }

// How far a child moves to line up with the primary one.
std::int64_t AlignOffset(AlignEdge edge, const RECT& primary, const RECT& r) {
  switch (edge) {
    case AlignEdge::Lefts: return std::int64_t{primary.left} - r.left;
    case AlignEdge::Centres: return Centre(primary.left, primary.right) - Centre(r.left, r.right);
    case AlignEdge::Rights: return std::int64_t{primary.right} - r.right;
    case AlignEdge::Tops: return std::int64_t{primary.top} - r.top;
    case AlignEdge::Middles: return Centre(primary.top, primary.bottom) - Centre(r.top, r.bottom);
    case AlignEdge::Bottoms: return std::int64_t{primary.bottom} - r.bottom;
  }
  return 0;
}

bool Horizontal(AlignEdge edge) {
  return edge == AlignEdge::Lefts || edge == AlignEdge::Centres || edge == AlignEdge::Rights;
}

// The steps of the children whose place changes.
void Apply(HWND container, const std::vector<Placed>& before, std::vector<OneStep> steps) {
  std::erase_if(steps, [&](const OneStep& step) {
    const auto was = std::ranges::find(before, step.child, &Placed::child);
    return EqualRect(&was->rect, &step.rect);
  });
  if (!steps.empty()) ReportAndPlaceSteps(container, std::move(steps));
}

void Restack(HWND container, bool front) {
  const std::vector<Placed> placed = PlacedSelection(container);
  if (placed.empty()) return;
  std::vector<HWND> children;
  for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsSelected(container, child)) children.push_back(child);
  }
  // Each goes to the top from the lowest up, or to the bottom from the
  // highest down, so the members keep their order among themselves.
  if (front) std::ranges::reverse(children);
  BeginLayoutChange(children.data(), static_cast<int>(children.size()));
  RememberSelection(container);
  for (const HWND child : children) {
    SetWindowPos(child, front ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // The boxes go back above every child.
  SelectGroup(container, SelectedChildren(container));
  EndLayoutChange();
}

}  // namespace

void AlignSelection(HWND window, AlignEdge edge) {
  const std::vector<Placed> placed = PlacedSelection(window);
  if (placed.size() < 2) return;
  std::vector<OneStep> steps;
  for (const auto& [child, rect] : placed) {
    const std::int64_t by = AlignOffset(edge, placed.front().rect, rect);
    RECT moved = rect;
    ShiftRect(moved, Horizontal(edge) ? by : 0, Horizontal(edge) ? 0 : by);
    steps.push_back({child, moved, 0});
  }
  Apply(window, placed, std::move(steps));
}

void MakeSameSize(HWND window, SameSize which) {
  const std::vector<Placed> placed = PlacedSelection(window);
  if (placed.size() < 2) return;
  const RECT& primary = placed.front().rect;
  const bool width = which != SameSize::Height;
  const bool height = which != SameSize::Width;
  std::vector<OneStep> steps;
  for (const auto& [child, rect] : placed) {
    RECT sized = rect;
    if (width) sized.right = SaturatedAdd(rect.left, Width(primary));
    if (height) sized.bottom = SaturatedAdd(rect.top, Height(primary));
    // The grab box that moves the edges changed: right, bottom or both.
    steps.push_back({child, sized, width && height ? 8 : width ? 5 : 7});
  }
  Apply(window, placed, std::move(steps));
}

void SpaceEvenly(HWND window, Spacing axis) {
  std::vector<Placed> placed = PlacedSelection(window);
  if (placed.size() < 3) return;
  const bool horizontal = axis == Spacing::Horizontal;
  const auto low = [&](const RECT& r) { return horizontal ? r.left : r.top; };
  const auto high = [&](const RECT& r) { return horizontal ? r.right : r.bottom; };
  std::ranges::stable_sort(placed, {}, [&](const Placed& p) { return low(p.rect); });
  std::int64_t sizes = 0;
  for (const Placed& p : placed) sizes += std::int64_t{high(p.rect)} - low(p.rect);
  const std::int64_t span = std::int64_t{high(placed.back().rect)} - low(placed.front().rect);
  const auto gaps = static_cast<std::int64_t>(placed.size() - 1);
  const std::int64_t free = span - sizes;
  // The remainder of the division goes one pixel each to the first gaps.
  const std::int64_t gap = free >= 0 ? free / gaps : -((-free + gaps - 1) / gaps);
  std::int64_t extra = free - gap * gaps;
  std::int64_t at = low(placed.front().rect);
  std::vector<OneStep> steps;
  for (const auto& [child, rect] : placed) {
    RECT moved = rect;
    const std::int64_t by = at - low(rect);
    ShiftRect(moved, horizontal ? by : 0, horizontal ? 0 : by);
    steps.push_back({child, moved, 0});
    at += std::int64_t{high(rect)} - low(rect) + gap + (extra > 0 ? 1 : 0);
    if (extra > 0) --extra;
  }
  Apply(window, placed, std::move(steps));
}

void BringToFront(HWND window) { Restack(window, true); }

void SendToBack(HWND window) { Restack(window, false); }

}  // namespace m_Tolvane
