// What the host implements to hear the engine's events. Handles arrive as
// copies; rectangles, the size mode and the window text arrive by reference
// to the engine's own variables, so changes made here steer the engine. Each
// answer (Cancel, Reject) starts false. Every event does nothing by default,
// so its parameters go unnamed here.
#pragma once

#include <windows.h>

#include <string>

class ClsEventsHandler {
 public:
  virtual ~ClsEventsHandler() = default;

  virtual void BeginDrag(HWND /*hWndContainer*/, HWND /*hWndObject*/, BOOL& /*Cancel*/) {}
  virtual void StopDrag(HWND /*hWndContainer*/, HWND /*hWndObject*/, LONG& /*X*/, LONG& /*Y*/, LONG& /*Width*/,
                        LONG& /*Height*/, BOOL& /*Cancel*/) {}
  virtual void DragMove(HWND /*hWndContainer*/, HWND /*hWndObject*/, LONG& /*X*/, LONG& /*Y*/, LONG& /*Width*/,
                        LONG& /*Height*/) {}
  virtual void DragResize(HWND /*hWndContainer*/, HWND /*hWndObject*/, LONG& /*X*/, LONG& /*Y*/, LONG& /*Width*/,
                          LONG& /*Height*/, LONG& /*SizeMode*/) {}
  virtual void BeforeEdit(HWND /*hWndContainer*/, HWND /*hWndObject*/, BOOL& /*Cancel*/) {}
  virtual void AfterEdit(HWND /*hWndContainer*/, HWND /*hWndObject*/, std::string& /*WindowText*/,
                         BOOL& /*Cancel*/) {}
  virtual void ObjectDrop(HWND /*hWndContainerSource*/, HWND /*hWndContainer*/, HWND /*hWndObject*/,
                          BOOL& /*Reject*/) {}

  // Escape ended a drag: the object kept its place, size and container.
  virtual void DragCancel(HWND /*hWndContainer*/, HWND /*hWndObject*/) {}
  // An edit the host heard begin (BeforeEdit) closed without its text
  // applied and without AfterEdit: Escape, its object destroyed, its
  // container detached, or another editor opened.
  virtual void EditCancel(HWND /*hWndContainer*/, HWND /*hWndObject*/) {}
  // An undo or redo of the history has put the object where it now is;
  // raised on the container it is in and on the one it left, if another.
  virtual void Undo(HWND /*hWndContainer*/, HWND /*hWndObject*/) {}
  virtual void Redo(HWND /*hWndContainer*/, HWND /*hWndObject*/) {}
};
