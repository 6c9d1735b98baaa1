#include <cstdint>
#include <vector>

#include "engine/dragging/client_area.h"
#include "engine/dragging/one_step.h"
#include "engine/grid/snap.h"
#include "engine/keyboard/keyboard.h"
#include "engine/properties.h"
#include "winapi/geometry.h"

namespace m_Tolvane {

namespace {

// The nearest grid line past value in direction. Left and top edges snap to
// pitch * n - 1, right and bottom edges to pitch * n (client pixels), as a
// drag with the mouse does; offset is -1 or 0 accordingly.
LONG NextGridLine(LONG value, LONG pitch, LONG offset, int direction) {
  const std::int64_t from = std::int64_t{value} - offset;
  std::int64_t n = from >= 0 ? from / pitch : -((-from + pitch - 1) / pitch);
  if (direction > 0) {
    ++n;
  } else if (n * pitch == from) {
    --n;
  }
  return SaturateToLong(n * pitch + offset);
}

RECT ClientPlace(HWND container, HWND child) {
  RECT place{};
  GetWindowRect(child, &place);
  m_API::ScreenRectToClient(container, place);
  return place;
}

// The grid pitch a step goes by, 0 for one pixel.
LONG GridStep(HWND container, bool fine) {
  const LONG pitch = GetPropLong(container, Prop::GridSize);
  return !fine && GetPropValue(container, Prop::SnapToGrid) != 0 && pitch > 2 ? pitch : 0;
}

}  // namespace

void KeyboardStep(HWND container, const std::vector<HWND>& children, LONG mode, bool horizontal, int direction,
                  bool fine) {
  RECT rect = ClientPlace(container, children.front());
  const RECT from = rect;
  const LONG pitch = GridStep(container, fine);
  const bool move = mode == 0;
  LONG& edge = move ? (horizontal ? rect.left : rect.top) : (horizontal ? rect.right : rect.bottom);
  const LONG to = pitch ? NextGridLine(edge, pitch, move ? -1 : 0, direction) : SaturatedAdd(edge, direction);
  if (move) {
    const std::int64_t by = std::int64_t{to} - edge;
    ShiftRect(rect, horizontal ? by : 0, horizontal ? 0 : by);
  } else {
    edge = to;
  }
  // Sizing stops at one pixel; a child of no width or height still moves.
  if (!move && (horizontal ? rect.right <= rect.left : rect.bottom <= rect.top)) return;
  // No step takes the child where it could not be seen or picked up again.
  if (!ShowsInClientArea(container, rect) && ShowsInClientArea(container, from)) return;
  // The other children take the primary one's change of its edges.
  std::vector<OneStep> steps;
  for (const HWND child : children) {
    RECT place = child == children.front() ? rect : FollowSnap(ClientPlace(container, child), from, rect, mode);
    if (!move && (horizontal ? place.right <= place.left : place.bottom <= place.top)) continue;
    m_API::ClientRectToScreen(container, place);
    steps.push_back({child, place, mode});
  }
  ReportAndPlaceSteps(container, std::move(steps));
}

}  // namespace m_Tolvane
