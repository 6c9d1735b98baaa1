#include "engine/editor/editor.h"

#include <string>

#include "engine/dragging/drag.h"
#include "engine/dragging/drag_end.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/keyboard/keyboard.h"
#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"
#include "winapi/geometry.h"
#include "winapi/host_bool.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

namespace {

// On the editor window: the child it covers.
constexpr char EditedHwnd[] = "EditedHwnd";

constexpr DWORD EditorStyle = WS_CHILD | WS_BORDER | ES_MULTILINE;

// No editor is open from here on. A drag that runs keeps CurObject and
// CurContainer; otherwise they belonged to the edit.
void ForgetEditor() {
  EngineState& state = State();
  state.EditorHwnd = nullptr;
  if (state.Dragging) return;
  state.CurObject = nullptr;
  state.CurContainer = nullptr;
}

// AfterEdit on the editor's container; the host's answer replaces cancel and
// its change of the text is what the child receives.
BOOL RaiseAfterEdit(HWND container, HWND child, std::string& text, BOOL cancel) {
  if (!HasEventSink(container)) return cancel;
  const auto events = GetEventSink(container);
  return events ? events->EventAfterEdit(container, child, text) : cancel;
}

BOOL RaiseBeforeEdit(HWND container, HWND child) {
  if (!HasEventSink(container)) return FALSE;
  const auto events = GetEventSink(container);
  return events ? events->EventBeforeEdit(container, child) : FALSE;
}

// The editor gets the child's window rectangle in the container's client
// pixels, the child's font, the top of the z-order, the focus and the whole
// text selected, so typing replaces it.
HWND CreateEditor(HWND container, HWND child, const std::string& text) {
  const auto font = static_cast<WPARAM>(SendMessageA(child, WM_GETFONT, 0, 0));
  RECT rect{};
  GetWindowRect(child, &rect);
  m_API::ScreenRectToClient(container, rect);
  const HWND editor =
      CreateWindowExA(0, "EDIT", text.c_str(), EditorStyle, rect.left, rect.top, rect.right - rect.left,
                      rect.bottom - rect.top, container, nullptr, nullptr, nullptr);
  State().EditorHwnd = editor;
  if (!editor) return nullptr;
  SetPropA(editor, EditedHwnd, child);
  if (font) SendMessageA(editor, WM_SETFONT, font, TRUE);
  SetWindowPos(editor, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  ShowWindow(editor, SW_SHOW);
  SetFocus(editor);
  const LRESULT length = SendMessageA(editor, WM_GETTEXTLENGTH, 0, 0);
  SendMessageA(editor, EM_SETSEL, 0, length);
  return editor;
}

}  // namespace

HWND OpenEditor() {
  const HWND editor = State().EditorHwnd;
  if (editor && !IsWindow(editor)) ForgetEditor();
  return State().EditorHwnd;
}

HWND EditedChild(HWND editor) { return GetPropHandle<HWND>(editor, EditedHwnd); }

void ContainerDblClick(HWND hWndContainer, LONG x, LONG y) {
  if (State().Dragging) return;
  const HWND hit = ChildWindowFromPoint(hWndContainer, POINT{x, y});
  if (m_API::GetWindowClassName(hit) == GrabBoxClassName) return;
  if (!hit || hit == hWndContainer) return;
  BeginEdit(hWndContainer, hit);
}

void BeginEdit(HWND hWndContainer, HWND hWndObject) {
  if (GetPropValue(hWndContainer, Prop::AllowEdit) == 0) return;
  // Read before the host hears of the edit.
  const std::string text = m_API::GetWindowTextString(hWndObject);
  if (RaiseBeforeEdit(hWndContainer, hWndObject)) return;
  // The handler may have started a drag or detached the container.
  EngineState& state = State();
  if (state.Dragging || !IsAttachedContainer(hWndContainer)) return;
  if (OpenEditor()) EndEdit(TRUE);
  state.CurObject = hWndObject;
  state.CurContainer = hWndContainer;
  const HWND editor = CreateEditor(hWndContainer, hWndObject, text);
  if (editor && HasKeyboardLayout(hWndContainer)) WatchEditorKeys(editor);
}

namespace {

// The event is raised and the text applied while the editor still exists; it
// is destroyed last. A handler that closes the same editor meanwhile (by
// detaching its container) leaves this call only the destruction.
void CloseEditor(BOOL cancel, bool ask_host) {
  const HWND editor = OpenEditor();
  if (!editor) return;
  if (const HWND child = EditedChild(editor)) {
    std::string text = m_API::GetWindowTextString(editor);
    if (ask_host) cancel = RaiseAfterEdit(GetParent(editor), child, text, cancel);
    if (!cancel) {
      BeginLayoutChange(&child, 1);
      SetWindowTextA(child, text.c_str());
      EndLayoutChange();
      MarkTextEdited(child);
    }
  }
  if (State().EditorHwnd == editor) ForgetEditor();
  RemovePropA(editor, EditedHwnd);
  DestroyWindow(editor);
}

}  // namespace

void EndEdit(BOOL cancel) { CloseEditor(cancel, true); }

void DiscardEdit() { CloseEditor(m_API::HostTrue, false); }

HBRUSH ColorEditor(HDC dc) {
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return GetSysColorBrush(COLOR_WINDOW);
}

}  // namespace m_Tolvane
