#include "engine/attaching/covering_child.h"
#include "engine/attaching/subclass.h"
#include "engine/attaching/window_procs.h"
#include "engine/dragging/drag.h"
#include "engine/editor/edited_texts.h"
#include "engine/editor/editor.h"
#include "engine/grid/grid.h"
#include "engine/history/history.h"
#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"
#include "engine/selection/group.h"
#include "engine/selection/selection.h"

namespace m_Tolvane {

// A child lets the mouse fall through to the windows beneath it while both it
// and its parent have dragging enabled (over a sibling that would take the
// press it keeps the hit and passes the mouse on to the container), keeps the grab boxes on itself while
// selected, and clears the selection, closes an editor over it and gives back
// a grid made on it when it goes. The parent is looked up on every message, so a child moved into
// another container answers to it at once.
LRESULT CALLBACK ChildWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const WNDPROC previous = PrevWndProc(hwnd);
  if (!previous) return DefWindowProcA(hwnd, msg, wParam, lParam);

  const HWND parent = GetParent(hwnd);
  const bool transparent =
      GetPropValue(hwnd, Prop::DragEnabled) != 0 && GetPropValue(parent, Prop::DragEnabled) != 0;
  // Read only by the messages that need it: a hit test comes with every mouse move.
  const auto selected = [&] { return GetPropHandle<HWND>(parent, Prop::SelectedHwnd) == hwnd; };

  switch (msg) {
    case WM_DESTROY: {
      const bool was_selected = selected();
      ForgetWindowInHistory(hwnd);
      ForgetEditedText(hwnd);
      // An editor over the child has nothing left to apply its text to.
      if (const HWND editor = OpenEditor(); editor && EditedChild(editor) == hwnd) CancelEdit();
      ForgetSecondary(hwnd);
      if (was_selected) {
        ClearSelection(parent);
        return 0;
      }
      break;
    }
    case WM_NCDESTROY:
      ReleaseGrid(hwnd);
      break;
    case WM_MOVE:
    case WM_SIZE:
      if (selected()) PlaceGrabBoxes(parent, hwnd);
      FollowSecondary(hwnd);
      break;
    case WM_NCHITTEST:
      // Its frame too: all of the child is the container's to take.
      if (transparent) return CoversMouseTaker(hwnd, ScreenPointOf(lParam)) ? HTCLIENT : HTTRANSPARENT;
      break;
    default:
      if (transparent && PassMouseToContainer(hwnd, msg, wParam, lParam)) return 0;
      break;
  }
  return CallWindowProcA(previous, hwnd, msg, wParam, lParam);
}

}  // namespace m_Tolvane
