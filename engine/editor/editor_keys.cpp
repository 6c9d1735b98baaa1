#include "engine/attaching/subclass.h"
#include "engine/dragging/drag.h"
#include "engine/editor/editor.h"
#include "engine/keyboard/keyboard.h"
#include "winapi/host_bool.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

namespace {

// The editor goes; the container takes the focus back for its layout keys.
void CloseFromKeyboard(HWND editor, bool apply) {
  const HWND container = GetParent(editor);
  if (apply) {
    EndEdit(m_API::HostFalse);
  } else {
    CancelEdit();
  }
  if (IsWindow(container)) FocusKeyboardLayout(container);
}

// A multi-line edit or a static text shows several lines; a single-line
// edit or a caption has no place for a line break. The system classes
// report their names as Win32 spells them.
bool ShowsSeveralLines(HWND child) {
  const std::string name = m_API::GetWindowClassName(child);
  return name == "Static" || (name == "Edit" && (GetWindowLongA(child, GWL_STYLE) & ES_MULTILINE) != 0);
}

// Escape closes without applying, Enter applies. Ctrl+Enter breaks the line
// where the child can show one and applies like Enter elsewhere. The line
// breaks the edit control would type for Enter itself never reach it.
LRESULT CALLBACK EditorKeysWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const WNDPROC previous = PrevWndProc(hwnd);
  if (!previous) return DefWindowProcA(hwnd, msg, wParam, lParam);
  switch (msg) {
    case WM_KEYDOWN:
      if (wParam == VK_RETURN && GetKeyState(VK_CONTROL) < 0 && ShowsSeveralLines(EditedChild(hwnd))) {
        SendMessageA(hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("\r\n"));
        return 0;
      }
      if (wParam == VK_ESCAPE || wParam == VK_RETURN) {
        CloseFromKeyboard(hwnd, wParam == VK_RETURN);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == '\r' || wParam == '\n') return 0;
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
