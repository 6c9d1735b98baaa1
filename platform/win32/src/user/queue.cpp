/*
 * Merges stored and generated messages into one stream. take() asks the sources in a fixed order,
 * and each one either fills the caller's MSG or declines. Posted messages, the quit flag and raw
 * input live in the_queue, while paint, timer and hover messages are made on request from state
 * kept by other modules. The arrivals counter rises with each post, quit and input, and take()
 * compares it to notice what came in during a scan.
 */
#include "user/queue.h"

#include <algorithm>

#include "common/clock.h"
#include "common/fifo.h"
#include "user/hooks.h"
#include "user/input_routing.h"
#include "user/input_state.h"
#include "user/mouse_tracking.h"
#include "user/paint_hooks.h"
#include "user/timers.h"
#include "user/window_table.h"

namespace w32::queue {
namespace {

struct Queue {
  Fifo<MSG> posted;
  Fifo<RawInput> input;
  bool quit = false;
  int quit_code = 0;
  uint64_t arrivals = 0;
  MSG last{};
};

// Constant-initialized: a function-local static would check its guard on
// every one of the many calls a PeekMessageA makes.
constinit Queue the_queue;

Queue& q() { return the_queue; }

bool passes(const MSG& m, HWND filter, UINT first, UINT last) {
  return routing::passes_window_filter(m.hwnd, filter) && routing::passes_range(m.message, first, last);
}

bool take_posted(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
  auto& posted = q().posted;
  // With no filter at all the head is the answer, so the search is skipped.
  const bool unfiltered = !filter && !first && !last;
  auto found = unfiltered ? posted.begin() : std::find_if(posted.begin(), posted.end(), [&](const MSG& m) {
    return passes(m, filter, first, last);
  });
  if (found == posted.end()) return false;
  *msg = *found;
  if (!remove) return true;
  if (found == posted.begin()) posted.pop_front();
  else posted.erase(found);
  return true;
}

// Takes no filter: a pending quit is delivered whatever window or range the caller asked for. A
// peek leaves the flag set, so the next call finds it again.
bool take_quit(MSG* msg, bool remove) {
  if (!q().quit) return false;
  *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q().quit_code), 0, clock::now_ms(), input::cursor()};
  if (remove) q().quit = false;
  return true;
}

bool is_keystroke(UINT message) {
  return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

// Input taken out leaves the queue before it is routed, so a nested message
// loop inside WM_NCHITTEST or WM_SETCURSOR sees the next input, not this one.
bool take_input(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
  auto& waiting = q().input;
  while (!waiting.empty()) {
    RawInput front = waiting.front();
    if (remove) waiting.pop_front();
    routing::Outcome outcome = routing::route(front, msg, filter, first, last, remove);
    if (outcome == routing::Outcome::kFiltered) {
      // The input was popped before routing, so it goes back to the front to keep its place ahead
      // of later input.
      if (remove) waiting.push_front(front);
      return false;
    }
    if (outcome == routing::Outcome::kDeliver && is_keystroke(msg->message) &&
        hooks::call(WH_KEYBOARD, remove ? HC_ACTION : HC_NOREMOVE, msg->wParam, msg->lParam) != 0) {
      outcome = routing::Outcome::kDropped;  // a keyboard hook took it
    }
    // Dropped input is removed even on a peek; left at the head, it would be routed again on each
    // turn of the loop.
    if (!remove && outcome == routing::Outcome::kDropped && !waiting.empty()) waiting.pop_front();
    // The message key state moves only when input is used up. Input that a peek leaves waiting is
    // applied later, when it is taken.
    if (remove || outcome == routing::Outcome::kDropped) input::apply_to_message_state(front);
    if (outcome == routing::Outcome::kDeliver) return true;
  }
  return false;
}

// There is no remove flag because nothing is dequeued: WM_PAINT is generated again for as long as
// next_window_to_paint() names a window that passes.
bool take_paint(MSG* msg, HWND filter, UINT first, UINT last) {
  if (!routing::passes_range(WM_PAINT, first, last)) return false;
  Window* w = paint::next_window_to_paint();
  if (!w || w->destroyed || !routing::passes_window_filter(w->handle, filter)) return false;
  *msg = MSG{w->handle, WM_PAINT, 0, 0, clock::now_ms(), input::cursor()};
  return true;
}

bool take_hover(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
  MSG hover;
  // Peeks first, so that a hover the filter rejects stays pending; only a match is taken with the
  // caller's remove flag.
  if (!mouse_tracking::take_hover(&hover, false) || !routing::passes_window_filter(hover.hwnd, filter) ||
      !routing::passes_range(hover.message, first, last))
    return false;
  return mouse_tracking::take_hover(msg, remove);
}

bool take_timer(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
  if (!routing::passes_range(WM_TIMER, first, last)) return false;
  if (!timers::take_due(msg, filter, routing::passes_window_filter, remove)) return false;
  msg->pt = input::cursor();
  return true;
}

}  // namespace

void post(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  Queue& queue = q();
  ++queue.arrivals;
  // Filled in place: a whole MSG built first and copied costs more than the
  // rest of the post.
  MSG& msg = queue.posted.emplace_back();
  msg.hwnd = hwnd;
  msg.message = message;
  msg.wParam = wparam;
  msg.lParam = lparam;
  msg.time = clock::now_ms();
  msg.pt = input::cursor();
}

void post_quit(int exit_code) {
  ++q().arrivals;
  q().quit = true;
  q().quit_code = exit_code;
}

void push_input(const RawInput& input, bool coalesce) {
  ++q().arrivals;
  auto& waiting = q().input;
  // Only the last entry may be replaced, and only by a move with the same wparam, so no move jumps
  // over a click or key and a change of MK_ flags keeps its own entry. Move, move, button down,
  // move leaves three entries.
  if (coalesce && !waiting.empty() && waiting.back().message == WM_MOUSEMOVE && input.message == WM_MOUSEMOVE &&
      waiting.back().wparam == input.wparam) {
    waiting.back() = input;
  } else {
    waiting.push_back(input);
  }
}

uint64_t arrivals() { return q().arrivals; }

// What taking input sets off (a hook that posts, a hit test that sends) may
// post meanwhile; the scan starts over then, as it would find it first.
bool take(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
  bool found = false;
  // The starting value of seen differs from the counter, so the first pass runs. A pass that finds
  // nothing is repeated only if arrivals moved meanwhile: from 7 to 8 means another pass, still 7
  // ends the loop.
  for (uint64_t seen = ~uint64_t{0}; !found && seen != q().arrivals;) {
    seen = q().arrivals;
    found = take_posted(msg, filter, first, last, remove) || take_quit(msg, remove) ||
            take_input(msg, filter, first, last, remove) || take_paint(msg, filter, first, last) ||
            take_timer(msg, filter, first, last, remove) || take_hover(msg, filter, first, last, remove);
  }
  if (found && remove) q().last = *msg;
  return found;
}

bool anything_waiting() {
  return !q().posted.empty() || q().quit || !q().input.empty() || paint_waiting() || timers::any_due() ||
         mouse_tracking::hover_due();
}

bool input_waiting() { return !q().input.empty(); }

bool paint_waiting() { return paint::next_window_to_paint() != nullptr; }

DWORD waiting_kinds() {
  DWORD kinds = 0;
  // A pending quit has no kind of its own here and is reported as a posted message.
  if (!q().posted.empty() || q().quit) kinds |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
  for (const RawInput& in : q().input) {
    if (in.message == WM_KEYDOWN || in.message == WM_KEYUP) kinds |= QS_KEY;
    else if (in.message == WM_MOUSEMOVE) kinds |= QS_MOUSEMOVE;
    else kinds |= QS_MOUSEBUTTON;
  }
  if (paint::next_window_to_paint()) kinds |= QS_PAINT;
  if (timers::any_due()) kinds |= QS_TIMER;
  return kinds;
}

long long time_to_due_after(uint32_t since) {
  long long timer = timers::time_to_due_after(since), hover = mouse_tracking::time_to_hover_after(since);
  // A negative time means there is none, so a plain minimum would wrongly prefer it. Timer -1 and
  // hover 40 give 40, 25 and 40 give 25, and -1 twice gives -1.
  if (timer < 0) return hover;
  return hover < 0 ? timer : std::min(timer, hover);
}

const MSG& last_message() { return q().last; }

// Only posted messages are searched: raw input names no window until it is routed, so it stays.
void forget_window(Window& window) {
  auto& posted = q().posted;
  posted.erase(std::remove_if(posted.begin(), posted.end(), [&](const MSG& m) { return m.hwnd == window.handle; }),
               posted.end());
}

void reset() {
  // The counter survives the reset; starting again from 0, it could reach a number that a waiter
  // saved earlier and hide new arrivals from it.
  uint64_t arrivals = q().arrivals;
  q() = Queue{};
  q().arrivals = arrivals;
}

}  // namespace w32::queue
