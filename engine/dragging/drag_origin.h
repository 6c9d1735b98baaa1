// Where a drag found its child, and whom it told. Handlers of the drag's
// events (and any code they run) may move, reparent or destroy the child or
// detach the container; the drop places the child only where the drag found
// it, and a drag that ends otherwise tells the host through DragCancel even
// when the container's event object has been detached from it meanwhile.
// Kept beside EngineState.
#pragma once

#include <windows.h>

#include <memory>

#include "events/cls_events.h"

namespace m_Tolvane {

struct DragOrigin {
  HWND container = nullptr;
  HWND child = nullptr;
  RECT rect{};                        // the child's window rectangle, screen pixels
  std::weak_ptr<ClsEvents> events;    // the object BeginDrag was raised on
};

DragOrigin& Origin();

// Remembers the child's container, rectangle and the container's events.
DragOrigin FindOrigin(HWND container, HWND child);

// ... and, besides, at the rectangle the drag found it at.
bool StillAtOrigin(const DragOrigin& origin);

// Tells the host that the drag of child (the origin's or one that followed
// it) it heard begin has ended without a drop.
void RaiseDragCancel(const DragOrigin& origin, HWND child);

// A child that is no longer in the container stops being its selection.
void LetGoIfGone(const DragOrigin& origin);

// After a drag that placed nothing: the child is selected again where it
// still is a child, or the container lets go of it.
void SelectAfterCancel(const DragOrigin& origin);

// The end of a drag whose resources are given back that drops nothing:
// the child selected again, and every child that was dragged (the followers
// too) told as cancelled.
void FinishCancelledDrag();

}  // namespace m_Tolvane
