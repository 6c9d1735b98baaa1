#include "engine/attaching/subclass.h"
#include "engine/dragging/drag.h"
#include "engine/keyboard/keyboard.h"
#include "winapi/host_bool.h"

namespace m_Tolvane {

namespace {

// The editor goes; the container takes the focus back for its layout keys.
void CloseFromKeyboard(HWND editor, bool apply) {
  const HWND container = GetParent(editor);
  if (apply) {
    EndEdit(m_API::HostFalse);
  } else {
    DiscardEdit();
  }
  if (IsWindow(container)) FocusKeyboardLayout(container);
}

LRESULT CALLBACK EditorKeysWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const WNDPROC previous = PrevWndProc(hwnd);
  if (!previous) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE || (wParam == VK_RETURN && GetKeyState(VK_CONTROL) < 0)) {
        CloseFromKeyboard(hwnd, wParam == VK_RETURN);
        return 0;
      }
      break;
    case WM_NCDESTROY:
      RestoreWndProc(hwnd);
      break;
    default:
      break;
  }
  return CallWindowProcA(previous, hwnd, msg, wParam, lParam);
}

}  // namespace

void WatchEditorKeys(HWND editor) { Subclass(editor, EditorKeysWndProc); }

}  // namespace m_Tolvane
