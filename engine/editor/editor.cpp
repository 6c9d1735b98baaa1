#include "engine/editor/editor.h"

#include <string>

#include "engine/dragging/drag.h"
#include "engine/dragging/drag_end.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/event_sink.h"
#include "engine/history/history.h"
#include "engine/keyboard/keyboard.h"
#include "engine/properties.h"
#include "engine/selection/grab_boxes.h"
#include "winapi/geometry.h"
#include "winapi/host_bool.h"
#include "winapi/window_strings.h"

namespace m_Tolvane {

namespace {

// On the editor window: the child it covers.
constexpr PropName EditedHwnd{"EditedHwnd"};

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
  const ReportingToHost reporting;
  return events ? events->EventAfterEdit(container, child, text) : cancel;
}

BOOL RaiseBeforeEdit(HWND container, HWND child) {
  if (!HasEventSink(container)) return FALSE;
  const auto events = GetEventSink(container);
  const ReportingToHost reporting;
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
  const HWND hit = ChildUnderPress(hWndContainer, POINT{x, y});
  if (m_API::GetWindowClassName(hit) == GrabBoxClassName) return;
  if (!hit || hit == hWndContainer) return;
  // The first click selected another child, one that has moved away since
  // (its drag ended elsewhere): this is a press on this one, not a double-click.
  if (GetPropHandle<HWND>(hWndContainer, Prop::SelectedHwnd) != hit) {
    ContainerMouseDown(hWndContainer, x, y);
    return;
  }
  BeginEdit(hWndContainer, hit);
}

void BeginEdit(HWND hWndContainer, HWND hWndObject) {
  if (GetPropValue(hWndContainer, Prop::AllowEdit) == 0) return;
  // Read before the host hears of the edit.
  const std::string text = m_API::GetWindowTextString(hWndObject);
  const std::weak_ptr<ClsEvents> events = GetEventSink(hWndContainer);
  if (RaiseBeforeEdit(hWndContainer, hWndObject)) return;
  // The handlers may have started a drag, detached the container or taken
  // the child out of it: the edit the host heard of ends at once.
  EngineState& state = State();
  const auto usable = [&] { return !state.Dragging && StillInContainer(hWndContainer, hWndObject); };
  if (usable()) CancelEdit();
  if (!usable()) return RaiseEditCancel(events, hWndContainer, hWndObject);
  state.CurObject = hWndObject;
  state.CurContainer = hWndContainer;
  const HWND editor = CreateEditor(hWndContainer, hWndObject, text);
  if (!editor) return RaiseEditCancel(events, hWndContainer, hWndObject);
  if (HasKeyboardLayout(hWndContainer)) WatchEditorKeys(editor);
}

void RaiseEditCancel(const std::weak_ptr<ClsEvents>& events, HWND container, HWND child) {
  if (const auto live = events.lock()) live->EventEditCancel(container, child);
}

void CancelEdit() {
  const HWND editor = OpenEditor();
  if (!editor) return;
  const HWND container = GetParent(editor);
  const HWND child = EditedChild(editor);
  const std::weak_ptr<ClsEvents> events = GetEventSink(container);
  DiscardEdit();
  RaiseEditCancel(events, container, child);
}

namespace {

// The event is raised and the text applied while the editor window still
// exists; it is destroyed last. It counts as closed from the start, so a
// handler that closes editors meanwhile (by detaching its container or
// destroying its child) finds none.
void CloseEditor(BOOL cancel, bool ask_host) {
  const HWND editor = OpenEditor();
  if (!editor) return;
  ForgetEditor();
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
