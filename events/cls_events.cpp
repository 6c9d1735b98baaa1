#include "events/cls_events.h"

#include "winapi/host_bool.h"

namespace {

// Raises one event on the handler of events, if any. The object stays alive
// for the call even when the handler lets go of the host's last reference.
template <typename Raise>
void RaiseEvent(ClsEvents& events, ClsEventsHandler* handler, Raise raise) {
  if (!handler) return;
  // When no shared_ptr owns the object, lock() gives an empty pointer where shared_from_this would
  // throw; the event is then raised without that hold.
  auto keep_alive = events.weak_from_this().lock();
  raise(*handler);
}

}  // namespace

// Replaces the previous handler. RaiseEvent works on its own copy of the pointer, so a Connect
// made inside an event takes effect from the next one.
void ClsEvents::Connect(ClsEventsHandler* handler) { handler_ = handler; }

BOOL ClsEvents::EventBeginDrag(HWND hWndContainer, HWND hWndObject) {
  BOOL Cancel = m_API::HostFalse;
  RaiseEvent(*this, handler_, [&](ClsEventsHandler& h) { h.BeginDrag(hWndContainer, hWndObject, Cancel); });
  return Cancel;
}

// The answer and the rectangle are independent: values the handler changed stay changed in the
// caller's variables even when it also cancels.
BOOL ClsEvents::EventStopDrag(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width,
                              LONG& Height) {
  BOOL Cancel = m_API::HostFalse;
  RaiseEvent(*this, handler_, [&](ClsEventsHandler& h) {
    h.StopDrag(hWndContainer, hWndObject, X, Y, Width, Height, Cancel);
  });
  return Cancel;
}

void ClsEvents::EventDragMove(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width,
                              LONG& Height) {
  RaiseEvent(*this, handler_, [&](ClsEventsHandler& h) {
    h.DragMove(hWndContainer, hWndObject, X, Y, Width, Height);
  });
}

// SizeMode is passed by reference too, so the handler can change which mode the caller continues
// with, besides the rectangle.
void ClsEvents::EventDragResize(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width,
                                LONG& Height, LONG& SizeMode) {
  RaiseEvent(*this, handler_, [&](ClsEventsHandler& h) {
    h.DragResize(hWndContainer, hWndObject, X, Y, Width, Height, SizeMode);
  });
}

BOOL ClsEvents::EventBeforeEdit(HWND hWndContainer, HWND hWndObject) {
  BOOL Cancel = m_API::HostFalse;
  RaiseEvent(*this, handler_, [&](ClsEventsHandler& h) { h.BeforeEdit(hWndContainer, hWndObject, Cancel); });
  return Cancel;
}

BOOL ClsEvents::EventAfterEdit(HWND hWndContainer, HWND hWndObject, std::string& WindowText) {
  BOOL Cancel = m_API::HostFalse;
  RaiseEvent(*this, handler_, [&](ClsEventsHandler& h) {
    h.AfterEdit(hWndContainer, hWndObject, WindowText, Cancel);
  });
  return Cancel;
}

// The source container comes first and the receiving one second, the same order in which the
// handler gets them.
BOOL ClsEvents::ObjectDrop(HWND hWndContainerSource, HWND hWndContainer, HWND hWndObject) {
  BOOL Reject = m_API::HostFalse;
  RaiseEvent(*this, handler_, [&](ClsEventsHandler& h) {
    h.ObjectDrop(hWndContainerSource, hWndContainer, hWndObject, Reject);
  });
  return Reject;
}

void ClsEvents::EventDragCancel(HWND hWndContainer, HWND hWndObject) {
  RaiseEvent(*this, handler_, [&](ClsEventsHandler& h) { h.DragCancel(hWndContainer, hWndObject); });
}

void ClsEvents::EventEditCancel(HWND hWndContainer, HWND hWndObject) {
  RaiseEvent(*this, handler_, [&](ClsEventsHandler& h) { h.EditCancel(hWndContainer, hWndObject); });
}

// Undo and redo have no answer to give back; the handler is only told.
void ClsEvents::EventUndo(HWND hWndContainer, HWND hWndObject) {
  RaiseEvent(*this, handler_, [&](ClsEventsHandler& h) { h.Undo(hWndContainer, hWndObject); });
}

void ClsEvents::EventRedo(HWND hWndContainer, HWND hWndObject) {
  RaiseEvent(*this, handler_, [&](ClsEventsHandler& h) { h.Redo(hWndContainer, hWndObject); });
}
