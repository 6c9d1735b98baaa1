#include "engine/dragging/one_step.h"

#include "engine/dragging/drag_end.h"
#include "engine/dragging/drag_steps.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/history/history.h"
#include "engine/keyboard/keyboard.h"

namespace m_Tolvane {

namespace {

// The handlers may have detached the container, moved or destroyed the child,
// or started a drag with the mouse.
bool StillStepping(HWND container, HWND child) {
  return IsAttachedContainer(container) && IsWindow(child) && GetParent(child) == container &&
         !State().Dragging;
}

// BeginDrag, DragMove or DragResize, StopDrag: true when the step stands.
bool Report(HWND container, OneStep& step) {
  if (HasEventSink(container)) {
    if (const auto events = GetEventSink(container); events && events->EventBeginDrag(container, step.child)) {
      return false;
    }
  }
  if (!StillStepping(container, step.child)) return false;
  RaiseDragStep(container, step.child, step.rect, step.mode);
  if (!StillStepping(container, step.child)) return false;
  return !RaiseStopDrag(container, step.child, step.rect) && StillStepping(container, step.child);
}

}  // namespace

void ReportAndPlaceSteps(HWND container, std::vector<OneStep> steps) {
  Keyboard().Stepping = true;
  std::vector<OneStep> standing;
  std::vector<HWND> children;
  for (OneStep& step : steps) {
    if (!Report(container, step)) continue;
    standing.push_back(step);
    children.push_back(step.child);
  }
  BeginLayoutChange(children.data(), static_cast<int>(children.size()));
  RememberSelection(container);
  for (OneStep& step : standing) {
    if (StillStepping(container, step.child)) PlaceChild(container, container, step.child, step.rect);
  }
  EndLayoutChange();
  Keyboard().Stepping = false;
}

}  // namespace m_Tolvane
