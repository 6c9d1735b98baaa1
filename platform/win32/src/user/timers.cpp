/*
 * Keeps timers in one list that is polled, with nothing firing by itself. SetTimer stores a due
 * time, take_due turns the first due timer that passes the filter into a message, and KillTimer or
 * kill_all drops entries. Due times are 32-bit millisecond counts compared by signed difference.
 */
#include "user/timers.h"

#include <algorithm>
#include <vector>

#include "common/clock.h"
#include "common/last_error.h"
#include "common/platform.h"
#include "user/window_table.h"

namespace w32::timers {
namespace {

constexpr UINT kMinimumPeriod = 10;           // USER_TIMER_MINIMUM
constexpr UINT kMaximumPeriod = 0x7FFFFFFF;   // USER_TIMER_MAXIMUM
// The search steps on before it tests, so the first id given is 0x8000; 0x7FFF itself comes up
// only after the count wraps at 0xFFFF.
constexpr UINT_PTR kFirstThreadTimerId = 0x7FFF;

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT period;
  uint32_t due;
  TIMERPROC proc;
};

std::vector<Timer> all;  // in the order they were set
UINT_PTR next_thread_id = kFirstThreadTimerId;

// The signed difference survives the clock's wrap: due 5 with the clock at 0xFFFFFFFB gives 10,
// not a huge negative number.
long long until(uint32_t due) { return static_cast<int32_t>(due - clock::now_ms()); }

std::vector<Timer>::iterator find(HWND hwnd, UINT_PTR id) {
  return std::find_if(all.begin(), all.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

UINT_PTR unused_thread_id() {
  do {
    next_thread_id = next_thread_id >= 0xFFFF ? kFirstThreadTimerId : next_thread_id + 1;
  } while (find(nullptr, next_thread_id) != all.end());
  return next_thread_id;
}

}  // namespace

bool take_due(MSG* msg, HWND filter, bool (*passes)(HWND, HWND), bool remove) {
  for (Timer& t : all) {
    if (until(t.due) > 0 || !passes(t.hwnd, filter)) continue;
    *msg = MSG{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), clock::now_ms(), {}};
    // Counted from now, so missed periods are dropped: period 100, due at 1000, taken at 1350, is
    // next due at 1450. Without remove the timer stays due and is found again.
    if (remove) t.due = clock::now_ms() + t.period;
    return true;
  }
  return false;
}

bool any_due() {
  return std::any_of(all.begin(), all.end(), [](const Timer& t) { return until(t.due) <= 0; });
}

long long time_to_due_after(uint32_t since) {
  long long best = -1;
  for (const Timer& t : all) {
    // With since 1000 and the clock at 1050, a timer due at 990 is skipped and one due at 1040
    // gives 0.
    if (static_cast<int32_t>(t.due - since) <= 0) continue;
    long long left = std::max(0LL, until(t.due));
    if (best < 0 || left < best) best = left;
  }
  return best;
}

bool is_timer_proc(HWND hwnd, UINT_PTR id, TIMERPROC proc) {
  auto t = find(hwnd, id);
  return t != all.end() && t->proc == proc;
}

void kill_all(Window& window) {
  all.erase(std::remove_if(all.begin(), all.end(), [&](const Timer& t) { return t.hwnd == window.handle; }),
            all.end());
}

int count() { return static_cast<int>(all.size()); }

void reset() {
  all.clear();
  next_thread_id = kFirstThreadTimerId;
}

}  // namespace w32::timers

using namespace w32;

UINT_PTR WINAPI SetTimer(HWND hwnd, UINT_PTR id, UINT period, TIMERPROC proc) {
  if (hwnd) {
    Window* w = window_from_handle(hwnd);
    if (!w || is_root(*w)) {
      set_last_error(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
  } else {
    ensure_booted();
  }
  // The upper bound is also the largest int32_t, which keeps a new timer in the future for
  // until().
  period = std::clamp(period, timers::kMinimumPeriod, timers::kMaximumPeriod);
  if (!hwnd) {
    // Without a window, an id counts only if it names an existing thread timer; otherwise a fresh
    // one replaces it.
    auto existing = id ? timers::find(nullptr, id) : timers::all.end();
    if (existing == timers::all.end()) id = timers::unused_thread_id();
  }
  uint32_t due = clock::now_ms() + period;
  auto existing = timers::find(hwnd, id);
  if (existing != timers::all.end()) {
    *existing = {hwnd, id, period, due, proc};
  } else {
    timers::all.push_back({hwnd, id, period, due, proc});
  }
  // A window's timer 0 is stored and reported as 0, but the result is 1 because 0 means failure.
  return hwnd ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND hwnd, UINT_PTR id) {
  ensure_booted();
  auto t = timers::find(hwnd, id);
  if (t == timers::all.end()) return FALSE;
  timers::all.erase(t);
  return TRUE;
}
