#include <cstdint>

#include "engine/dragging/drag_end.h"
#include "engine/dragging/drag_steps.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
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

// The grid pitch a step goes by, 0 for one pixel.
LONG GridStep(HWND container, bool fine) {
  const LONG pitch = GetPropLong(container, Prop::GridSize);
  return !fine && GetPropValue(container, Prop::SnapToGrid) != 0 && pitch > 2 ? pitch : 0;
}

// The handlers may have detached the container, moved or destroyed the child,
// or started a drag with the mouse.
bool StillStepping(HWND container, HWND child) {
  return IsAttachedContainer(container) && IsWindow(child) && GetParent(child) == container &&
         !State().Dragging;
}

// BeginDrag, DragMove or DragResize, StopDrag: the host may cancel the step
// or change its rectangle (screen pixels) as for a drag with the mouse.
void ReportAndPlace(HWND container, HWND child, RECT& rect, LONG mode) {
  if (HasEventSink(container)) {
    if (const auto events = GetEventSink(container); events && events->EventBeginDrag(container, child)) return;
  }
  if (!StillStepping(container, child)) return;
  RaiseDragStep(container, child, rect, mode);
  if (!StillStepping(container, child)) return;
  if (RaiseStopDrag(container, child, rect) || !StillStepping(container, child)) return;
  BeginLayoutChange(&child, 1);
  PlaceChild(container, container, child, rect);
  EndLayoutChange();
}

}  // namespace

void KeyboardStep(HWND container, HWND child, LONG mode, bool horizontal, int direction, bool fine) {
  RECT rect{};
  GetWindowRect(child, &rect);
  m_API::ScreenRectToClient(container, rect);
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
  // Sizing stops at one pixel.
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  m_API::ClientRectToScreen(container, rect);
  Keyboard().Stepping = true;
  ReportAndPlace(container, child, rect, mode);
  Keyboard().Stepping = false;
}

}  // namespace m_Tolvane
