#include "engine/attaching/subclass.h"
#include "engine/attaching/window_procs.h"
#include "engine/dragging/drag.h"
#include "engine/engine.h"
#include "engine/editor/editor.h"
#include "engine/engine_state.h"
#include "engine/grid/grid.h"
#include "engine/guides/guides.h"
#include "engine/history/history.h"
#include "engine/keyboard/keyboard.h"
#include "engine/selection/band.h"
#include "engine/selection/group.h"
#include "winapi/mouse_words.h"

namespace m_Tolvane {

// The engine acts first and the container's own procedure sees the message
// afterwards, so the host's mouse events still happen. The previous procedure
// is read once, on entry: a handler that detaches this container meanwhile
// does not change where the message goes.
LRESULT CALLBACK ContainerWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const WNDPROC previous = PrevWndProc(hwnd);
  if (!previous) return DefWindowProcA(hwnd, msg, wParam, lParam);
  if (TakeDragKey(hwnd, msg, wParam)) return 0;

  switch (msg) {
    case WM_DESTROY:
      if (BandRunning(hwnd)) CancelBand();
      // Destroyed while attached: its editor goes with it unapplied.
      if (const HWND editor = OpenEditor(); editor && GetParent(editor) == hwnd) CancelEdit();
      ForgetWindowInHistory(hwnd);
      UnsubclassChildren(hwnd);
      break;
    case WM_NCDESTROY:
      // Destroyed while attached: no detaching will delete the grid or forget the guides.
      ReleaseGrid(hwnd);
      ForgetGuides(hwnd);
      break;
    case WM_PAINT:
      if (GridShown(hwnd)) {
        GridPaint(hwnd);
        return 0;
      }
      break;
    case WM_ERASEBKGND:
      if (GridShown(hwnd)) return GridEraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
      break;
    case WM_CAPTURECHANGED:
      // Whoever takes the mouse from a drag (a message box a handler opens,
      // say) ends it as Escape does; its release would never come here.
      if (State().Dragging && State().CurContainer == hwnd) CancelDrag();
      if (BandRunning(hwnd)) CancelBand();
      break;
    case WM_SETCURSOR:
      if (SetSizeCursor()) return 0;
      break;
    case WM_CTLCOLOREDIT:
      if (reinterpret_cast<HWND>(lParam) == State().EditorHwnd) {
        return reinterpret_cast<LRESULT>(ColorEditor(reinterpret_cast<HDC>(wParam)));
      }
      break;
    case WM_MOUSEMOVE:
      TrackDrag();
      TrackBand();
      break;
    case WM_LBUTTONDOWN:
      ContainerMouseDown(hwnd, m_API::GetXFromLParam(lParam), m_API::GetYFromLParam(lParam), wParam);
      break;
    case WM_RBUTTONDOWN:
      SelectForShortcutMenu(hwnd, POINT{m_API::GetXFromLParam(lParam), m_API::GetYFromLParam(lParam)});
      break;
    case WM_LBUTTONUP:
      EndDrag(hwnd);
      EndBand();
      break;
    case WM_SETFOCUS:
      NoteFocusIn(hwnd);
      break;
    case WM_KEYDOWN:
      ContainerKeyDown(hwnd, wParam);
      break;
    case WM_GETDLGCODE:
      return ContainerDlgCode(hwnd, reinterpret_cast<const MSG*>(lParam),
                              CallWindowProcA(previous, hwnd, msg, wParam, lParam));
    case WM_LBUTTONDBLCLK:
      ContainerDblClick(hwnd, m_API::GetXFromLParam(lParam), m_API::GetYFromLParam(lParam));
      break;
    default:
      break;
  }
  return CallWindowProcA(previous, hwnd, msg, wParam, lParam);
}

}  // namespace m_Tolvane
