#include "demo/forms/drag_event_log.h"

#include "demo/forms/drag_event_lines.h"

namespace demo {

void DragEventLog::BeginDrag(HWND hWndContainer, HWND hWndObject, BOOL&) {
  log_(begin_drag_line(hWndContainer, hWndObject));
  // This callback may be left empty, but log_ may not: calling an empty std::function throws.
  if (drag_started_) drag_started_();
}

void DragEventLog::StopDrag(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width, LONG& Height,
                            BOOL&) {
  log_(stop_drag_line(hWndContainer, hWndObject, X, Y, Width, Height));
}

void DragEventLog::BeforeEdit(HWND hWndContainer, HWND hWndObject, BOOL&) {
  log_(before_edit_line(hWndContainer, hWndObject));
}

void DragEventLog::AfterEdit(HWND hWndContainer, HWND hWndObject, std::string& WindowText, BOOL&) {
  log_(after_edit_line(hWndContainer, hWndObject, WindowText));
}

// The event names the source container first, the line function takes the target first. Both are
// plain handles, so the compiler would not notice a mix-up.
void DragEventLog::ObjectDrop(HWND hWndContainerSource, HWND hWndContainer, HWND hWndObject, BOOL&) {
  log_(object_drop_line(hWndContainer, hWndContainerSource, hWndObject));
}

void DragEventLog::DragCancel(HWND hWndContainer, HWND hWndObject) {
  log_(drag_cancel_line(hWndContainer, hWndObject));
}

void DragEventLog::EditCancel(HWND hWndContainer, HWND hWndObject) {
  log_(edit_cancel_line(hWndContainer, hWndObject));
}

void DragEventLog::Undo(HWND hWndContainer, HWND hWndObject) { log_(undo_line(hWndContainer, hWndObject)); }

void DragEventLog::Redo(HWND hWndContainer, HWND hWndObject) { log_(redo_line(hWndContainer, hWndObject)); }

}  // namespace demo
