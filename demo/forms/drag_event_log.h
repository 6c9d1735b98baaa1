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
  explicit DragEventLog(std::function<void(const std::string&)> log) : log_(std::move(log)) {}

  void BeginDrag(HWND hWndContainer, HWND hWndObject, BOOL& Cancel) override;
  void StopDrag(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width, LONG& Height,
                BOOL& Cancel) override;
  void BeforeEdit(HWND hWndContainer, HWND hWndObject, BOOL& Cancel) override;
  void AfterEdit(HWND hWndContainer, HWND hWndObject, std::string& WindowText, BOOL& Cancel) override;
  void ObjectDrop(HWND hWndContainerSource, HWND hWndContainer, HWND hWndObject, BOOL& Reject) override;

 private:
  std::function<void(const std::string&)> log_;
};

}  // namespace demo
