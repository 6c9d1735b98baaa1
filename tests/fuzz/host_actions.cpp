/*
 * Stands between the drag engine and the demo's handler during a fuzz run. Each event first goes
 * to the handler demo_for picks, so the random changes land on top of the demo's own answers. The
 * steps that follow ask act for leave, which also counts the actions. Where an event may disturb
 * the drag, meddle comes last, because afterwards the container may be detached or the window
 * destroyed.
 */
#include "host_actions.h"

#include <demo/forms/frm_test.h>
#include <engine/engine.h>
#include <engine/event_sink.h>
#include <forms/app.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fuzz {

HostActions::HostActions(std::uint64_t seed, bool passive, demo::FrmTest& form, ClsEventsHandler* demo_handler)
    : random_(seed), form_(form), demo_handler_(demo_handler), passive_(passive) {}

// The container is recognised by its event sink, asked anew at each event, so a container that no
// longer has the form's sink gets the handler that does nothing.
ClsEventsHandler& HostActions::demo_for(HWND container) {
  const std::shared_ptr<ClsEvents>& events = form_.drag_events();
  const bool container1 = events && m_Tolvane::GetEventSink(container) == events;
  return container1 && demo_handler_ ? *demo_handler_ : no_demo_handler_;
}

bool HostActions::act(int per_mille) {
  // Passive or quiet, the test stops before the draw, so events passed on in that state leave the
  // random sequence where it was.
  if (passive_ || quiet_ || !random_.chance(per_mille)) return false;
  ++actions_;
  return true;
}

// Only ever turns an answer into true; a cancel the demo asked for is never taken back.
void HostActions::answer(BOOL& answer, int per_mille) {
  // Any non-zero value is true.
  if (act(per_mille)) answer = random_.chance(500) ? -1 : random_.between(1, 1000);
}

void HostActions::change(LONG& value) {
  constexpr std::int64_t low = std::numeric_limits<LONG>::min(), high = std::numeric_limits<LONG>::max();
  // The sums are made in 64 bits because the negated lowest LONG does not fit a LONG: with 32
  // bits, -2147483648 becomes 2147483648 and is clamped to 2147483647. The offset is drawn even
  // when another entry is chosen.
  const std::int64_t values[] = {0, -std::int64_t{value}, high, low, std::int64_t{value} + random_.between(-300, 300)};
  value = static_cast<LONG>(std::clamp(values[random_.between(0, 4)], low, high));
}

void HostActions::change_rectangle(LONG& X, LONG& Y, LONG& Width, LONG& Height, int per_mille) {
  // One draw decides for the rectangle and one more for each value, so an action may be counted
  // although all four stay as they were.
  if (!act(per_mille)) return;
  for (LONG* value : {&X, &Y, &Width, &Height})
    if (random_.chance(500)) change(*value);
}

void HostActions::meddle(HWND container, HWND object, int per_mille) {
  if (!act(per_mille)) return;
  switch (random_.between(0, 2)) {
    case 0:
      ++message_boxes_;
      forms::msg_box(form_, "A message in the middle of a drag");
      break;
    case 1:
      m_Tolvane::DetachContainerHwnd(container);
      break;
    default:
      if (IsWindow(object)) {
        // Entered first, so the window is already listed while DestroyWindow sends its messages;
        // the check at the end of the run receives this set.
        destroyed_.insert(object);
        DestroyWindow(object);
      }
      break;
  }
}

void HostActions::BeginDrag(HWND hWndContainer, HWND hWndObject, BOOL& Cancel) {
  demo_for(hWndContainer).BeginDrag(hWndContainer, hWndObject, Cancel);
  answer(Cancel, 100);
  meddle(hWndContainer, hWndObject, 40);
}

void HostActions::StopDrag(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width, LONG& Height,
                           BOOL& Cancel) {
  demo_for(hWndContainer).StopDrag(hWndContainer, hWndObject, X, Y, Width, Height, Cancel);
  change_rectangle(X, Y, Width, Height, 200);
  answer(Cancel, 80);
  meddle(hWndContainer, hWndObject, 30);
}

void HostActions::DragMove(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width, LONG& Height) {
  demo_for(hWndContainer).DragMove(hWndContainer, hWndObject, X, Y, Width, Height);
  change_rectangle(X, Y, Width, Height, 100);
  meddle(hWndContainer, hWndObject, 20);
}

void HostActions::DragResize(HWND hWndContainer, HWND hWndObject, LONG& X, LONG& Y, LONG& Width, LONG& Height,
                             LONG& SizeMode) {
  demo_for(hWndContainer).DragResize(hWndContainer, hWndObject, X, Y, Width, Height, SizeMode);
  change_rectangle(X, Y, Width, Height, 100);
  if (act(50)) SizeMode = random_.between(-2, 10);
  meddle(hWndContainer, hWndObject, 20);
}

void HostActions::BeforeEdit(HWND hWndContainer, HWND hWndObject, BOOL& Cancel) {
  demo_for(hWndContainer).BeforeEdit(hWndContainer, hWndObject, Cancel);
  answer(Cancel, 100);
}

void HostActions::AfterEdit(HWND hWndContainer, HWND hWndObject, std::string& WindowText, BOOL& Cancel) {
  demo_for(hWndContainer).AfterEdit(hWndContainer, hWndObject, WindowText, Cancel);
  if (act(200)) WindowText = random_.chance(100) ? std::string(5000, 'W') : random_.text(20);
  answer(Cancel, 100);
}

void HostActions::ObjectDrop(HWND hWndContainerSource, HWND hWndContainer, HWND hWndObject, BOOL& Reject) {
  // The target container decides: a drop out of Container 1 into one with another sink does not
  // reach the demo's handler.
  demo_for(hWndContainer).ObjectDrop(hWndContainerSource, hWndContainer, hWndObject, Reject);
  answer(Reject, 200);
}

void HostActions::DragCancel(HWND hWndContainer, HWND hWndObject) {
  demo_for(hWndContainer).DragCancel(hWndContainer, hWndObject);
  meddle(hWndContainer, hWndObject, 30);
}

void HostActions::Undo(HWND hWndContainer, HWND hWndObject) {
  demo_for(hWndContainer).Undo(hWndContainer, hWndObject);
  meddle(hWndContainer, hWndObject, 30);
}

void HostActions::Redo(HWND hWndContainer, HWND hWndObject) {
  demo_for(hWndContainer).Redo(hWndContainer, hWndObject);
  meddle(hWndContainer, hWndObject, 30);
}

}  // namespace fuzz
