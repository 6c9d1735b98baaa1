// The channel through which the engine reports to the host. Each method raises
// the event of the same meaning to the connected handler and returns its
// answer. The host owns the object through a std::shared_ptr; whoever raises
// an event holds a reference for the length of the call, so a handler may drop
// the host's last one.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include <brisquel/events/cls_events_handler.h>

class ClsEvents : public std::enable_shared_from_this<ClsEvents> {
 public:
  // At most one handler; nullptr disconnects. The handler must outlive the
  // connection.
  void Connect(ClsEventsHandler* handler);
  // The connected handler, or nullptr.
  ClsEventsHandler* ConnectedHandler() const { return handler_; }

  BOOL EventBeginDrag(HWND hWndContainer, HWND hWndObject);
  BOOL EventStopDrag(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width,
                     LONG& Height);
  void EventDragMove(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width,
                     LONG& Height);
  void EventDragResize(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width,
                       LONG& Height, LONG& SizeMode);
  BOOL EventBeforeEdit(HWND hWndContainer, HWND hWndObject);
  BOOL EventAfterEdit(HWND hWndContainer, HWND hWndObject, std::string& WindowText);
  BOOL ObjectDrop(HWND hWndContainerSource, HWND hWndContainer, HWND hWndObject);

  void EventDragCancel(HWND hWndContainer, HWND hWndObject);
  void EventEditCancel(HWND hWndContainer, HWND hWndObject);
  void EventUndo(HWND hWndContainer, HWND hWndObject);
  void EventRedo(HWND hWndContainer, HWND hWndObject);

 private:
  ClsEventsHandler* handler_ = nullptr;
};
