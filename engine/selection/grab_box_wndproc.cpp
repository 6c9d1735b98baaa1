/*
 * Gives grab boxes their painting and cursor, and turns a press on a sizing box into a drag of the
 * container's selected child. Hollow boxes share the procedure but show an arrow and start no
 * drag.
 */
#include "engine/dragging/drag.h"
#include "engine/dragging/quick_click.h"
#include "engine/dragging/size_cursor.h"
#include "engine/properties.h"
#include "engine/selection/grab_box_look.h"
#include "engine/selection/grab_boxes.h"
#include "winapi/forms_runtime.h"
#include "winapi/mouse_words.h"

namespace m_Tolvane {

namespace {

// A press on a box resizes the container's selected child by that box.
void StartResize(HWND box, LONG id, LPARAM at) {
  const HWND container = GetParent(box);
  const HWND selected = GetPropHandle<HWND>(container, Prop::SelectedHwnd);
  if (!selected) return;
  // The press is recorded before DoEvents, which can run queued messages, a button release among
  // them, ahead of StartDrag.
  const Press press = PressAt(box, m_API::GetXFromLParam(at), m_API::GetYFromLParam(at));
  HideGrabBoxes(container);
  m_API::DoEvents();
  StartDrag(container, selected, id, press);
  EndDragReleasedEarly(press);
}

}  // namespace

LRESULT CALLBACK GrabBoxWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const bool hollow = GetPropValue(hWnd, HollowBoxOwnerProp) != 0;
  const LONG id = hollow ? 0 : GetPropLong(hWnd, Prop::GrabBoxID);
  switch (msg) {
    case WM_ERASEBKGND:
      PaintGrabBox(hWnd, reinterpret_cast<HDC>(wParam));
      break;
    case WM_NCDESTROY:
      // The last message a window gets, so the property goes while the handle is still valid.
      ForgetGrabBoxLook(hWnd);
      break;
    case WM_SETCURSOR:
      // Answered here, so the container is never asked.
      if (const LPCSTR cursor = hollow ? IDC_ARROW : SizeCursorOf(id)) SetCursor(LoadCursorA(nullptr, cursor));
      return 0;
    case WM_LBUTTONDOWN:
      if (!hollow) StartResize(hWnd, id, lParam);
      break;
    default:
      break;
  }
  return DefWindowProcA(hWnd, msg, wParam, lParam);
}

}  // namespace m_Tolvane
