// The main form's handlers of the engine's events: each writes one line to
// the log and leaves every argument and answer alone, so nothing is vetoed.
// DragMove and DragResize keep the base's empty handlers.
#pragma once

#include <events/cls_events_handler.h>

#include <functional>
#include <string>

namespace demo {

class DragEventLog : public ClsEventsHandler {
 public:
  // log takes each line; drag_started hears of every BeginDrag as well.
  DragEventLog(std::function<void(const std::string&)> log, std::function<void()> drag_started)
      : log_(std::move(log)), drag_started_(std::move(drag_started)) {}

  void BeginDrag(HWND hWndContainer, HWND hWndObject, BOOL& Cancel) override;
  void StopDrag(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width, LONG& Height,
                BOOL& Cancel) override;
  void BeforeEdit(HWND hWndContainer, HWND hWndObject, BOOL& Cancel) override;
  void AfterEdit(HWND hWndContainer, HWND hWndObject, std::string& WindowText, BOOL& Cancel) override;
  void ObjectDrop(HWND hWndContainerSource, HWND hWndContainer, HWND hWndObject, BOOL& Reject) override;
  void DragCancel(HWND hWndContainer, HWND hWndObject) override;
  void EditCancel(HWND hWndContainer, HWND hWndObject) override;
  void Undo(HWND hWndContainer, HWND hWndObject) override;
  void Redo(HWND hWndContainer, HWND hWndObject) override;

 private:
  std::function<void(const std::string&)> log_;
  std::function<void()> drag_started_;
};

}  // namespace demo
