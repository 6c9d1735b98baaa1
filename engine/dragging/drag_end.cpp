#include "engine/dragging/drag_end.h"

#include "engine/attaching/subclass.h"
#include "engine/dragging/drag.h"
#include "engine/dragging/drag_origin.h"
#include "engine/dragging/group_drag.h"
#include "engine/editor/editor.h"
#include "engine/engine_state.h"
#include "engine/guides/guides.h"
#include "engine/keyboard/keyboard.h"

namespace m_Tolvane {

void ReleaseDragResources() {
  EngineState& state = State();
  DrawTrackRect(FALSE, state.DrawnRect);
  HideGuides();
  SelectObject(state.TrackDC, state.TrackOldPen);
  DeleteObject(state.TrackPen);
  SetROP2(state.TrackDC, R2_COPYPEN);
  ReleaseDC(nullptr, state.TrackDC);
  // Over before the capture goes, so that losing it ends nothing twice.
  state.Dragging = 0;
  ReleaseCapture();
  GiveKeysBack(state.CurContainer);
}

void ClearDragState() {
  EngineState& state = State();
  const HWND editor = OpenEditor();
  state.CurContainer = editor ? GetParent(editor) : nullptr;
  state.CurObject = editor ? EditedChild(editor) : nullptr;
  state.SizeMode = 0;
  Followers().clear();
  SetSizeCursor();
}

namespace {

bool LiesIn(HWND container, HWND child) { return IsWindow(child) && GetParent(child) == container; }

// As StillInContainer, without reading the container's property on every
// step: only engine code detaches, and a container destroyed takes the child
// with it, so a window given its handle later is not taken for it.
bool StillHome(const DragOrigin& origin) {
  return KeepsSavedProc(origin.container) && LiesIn(origin.container, origin.child);
}

}  // namespace

bool EndOrphanedDrag() {
  EngineState& state = State();
  if (state.Dragging && !StillHome(Origin())) CancelDrag();
  return !state.Dragging;
}

bool IsAttachedContainer(HWND window) { return Subclassed(window); }

bool StillInContainer(HWND container, HWND child) {
  return IsAttachedContainer(container) && LiesIn(container, child);
}

}  // namespace m_Tolvane
