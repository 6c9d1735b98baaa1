#include "engine/dragging/one_step.h"

#include "engine/dragging/drag_end.h"
#include "engine/dragging/drag_origin.h"
#include "engine/dragging/drag_steps.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/history/history.h"
#include "engine/keyboard/keyboard.h"

namespace m_Tolvane {

namespace {

// The handlers may have detached the container, taken the child out of it,
// or started a drag with the mouse.
bool StillStepping(HWND container, HWND child) { return StillInContainer(container, child) && !State().Dragging; }

// A step the host heard begin that ends before StopDrag is told as cancelled.
bool Cancelled(const DragOrigin& origin) {
  if (!State().Dragging) LetGoIfGone(origin);
  RaiseDragCancel(origin, origin.child);
  return false;
}

// BeginDrag, DragMove or DragResize, StopDrag: true when the step stands.
bool Report(HWND container, OneStep& step, const DragOrigin& origin) {
  if (RaiseBeginDrag(container, step.child)) return false;
  if (!StillStepping(container, step.child)) return Cancelled(origin);
  RaiseDragStep(container, step.child, step.rect, step.mode);
  if (!StillStepping(container, step.child)) return Cancelled(origin);
  const bool stands = !RaiseStopDrag(container, step.child, step.rect) && StillStepping(container, step.child);
  if (!State().Dragging) LetGoIfGone(origin);
  return stands;
}

}  // namespace

void ReportAndPlaceSteps(HWND container, std::vector<OneStep> steps) {
  Keyboard().Stepping = true;
  std::vector<OneStep> standing;
  std::vector<DragOrigin> origins;
  std::vector<HWND> children;
  for (OneStep& step : steps) {
    const DragOrigin origin = FindOrigin(container, step.child);
    if (!Report(container, step, origin)) continue;
    standing.push_back(step);
    origins.push_back(origin);
    children.push_back(step.child);
  }
  BeginLayoutChange(children.data(), static_cast<int>(children.size()));
  RememberSelection(container);
  // Each child is placed only where its step found it.
  for (size_t i = 0; i < standing.size(); ++i) {
    if (State().Dragging) break;
    if (StillAtOrigin(origins[i])) {
      PlaceChild(container, container, standing[i].child, standing[i].rect);
    } else {
      LetGoIfGone(origins[i]);
    }
  }
  EndLayoutChange();
  Keyboard().Stepping = false;
}

}  // namespace m_Tolvane
