// The host's side of a run: a handler of every container's events that
// passes those of Container 1 on to the demo's own handler and then, now and
// then, does what a host may: cancels or rejects, changes every value it
// receives by reference, detaches the container, destroys the dragged child
// or opens a message box in the middle of a drag (and after a cancel, an undo
// or a redo). Its choices come from its own seeded generator, one draw per
// event, so the same input gives the same actions. A passive host only passes
// the events on.
#pragma once

#include <events/cls_events_handler.h>

#include <set>

#include "random.h"

namespace demo {
class FrmTest;
}

namespace fuzz {

class HostActions : public ClsEventsHandler {
 public:
  HostActions(std::uint64_t seed, bool passive, demo::FrmTest& form, ClsEventsHandler* demo_handler);

  // While quiet the host does nothing but pass the events on.
  void set_quiet(bool quiet) { quiet_ = quiet; }

  // Windows the host destroyed on purpose.
  const std::set<HWND>& destroyed() const { return destroyed_; }
  long actions() const { return actions_; }
  long message_boxes() const { return message_boxes_; }

  void BeginDrag(HWND hWndContainer, HWND hWndObject, BOOL& Cancel) override;
  void StopDrag(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width, LONG& Height,
                BOOL& Cancel) override;
  void DragMove(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width, LONG& Height) override;
  void DragResize(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width, LONG& Height,
                  LONG& SizeMode) override;
  void BeforeEdit(HWND hWndContainer, HWND hWndObject, BOOL& Cancel) override;
  void AfterEdit(HWND hWndContainer, HWND hWndObject, std::string& WindowText, BOOL& Cancel) override;
  void ObjectDrop(HWND hWndContainerSource, HWND hWndContainer, HWND hWndObject, BOOL& Reject) override;
  void DragCancel(HWND hWndContainer, HWND hWndObject) override;
  void Undo(HWND hWndContainer, HWND hWndObject) override;
  void Redo(HWND hWndContainer, HWND hWndObject) override;

 private:
  bool act(int per_mille);
  // The demo's handler for Container 1's events, one that does nothing for the others.
  ClsEventsHandler& demo_for(HWND container);
  void answer(BOOL& answer, int per_mille);
  void change(LONG& value);
  // Now and then changes some of a rectangle's values.
  void change_rectangle(LONG& X, LONG& Y, LONG& Width, LONG& Height, int per_mille);
  // The actions that may come in the middle of a drag.
  void meddle(HWND container, HWND object, int per_mille);

  Random random_;
  demo::FrmTest& form_;
  ClsEventsHandler* demo_handler_;
  ClsEventsHandler no_demo_handler_;
  bool passive_;
  bool quiet_ = false;
  std::set<HWND> destroyed_;
  long actions_ = 0;
  long message_boxes_ = 0;
};

}  // namespace fuzz
