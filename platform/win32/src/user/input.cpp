// SendInput and the state it drives: the cursor, the keys and the buttons.
// Mouse and keyboard input waits in the queue as raw input.
#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>

#include "common/clock.h"
#include "common/last_error.h"
#include "common/platform.h"
#include "screen/framebuffer.h"
#include "user/input_state.h"
#include "user/queue.h"

namespace w32::input {
namespace {

constexpr UINT kDefaultDoubleClickTime = 500;

// At most this many untranslated presses are kept; one more pushes out the oldest.
constexpr size_t kPacketMemory = 256;

// The time and lparam identify the key message that a character belongs to, as
// take_packet_character compares both.
struct Packet {
  DWORD time;
  LPARAM lparam;
  WORD character;
};

// An event changes `now` when it is sent, but `messages` only through apply_to_message_state, so
// the two differ while input waits in the queue.
struct State {
  POINT cursor{};
  BYTE now[256]{};       // bit 7: down; bit 0: toggled
  BYTE messages[256]{};  // the same, as of the messages taken out
  UINT double_click = kDefaultDoubleClickTime;
};

// Constant-initialized: every mouse move reads it several times, and a
// function-local static would check its guard each time.
constinit State the_state;

State& state() { return the_state; }

// VK_PACKET presses taken out, not yet translated.
std::deque<Packet>& packets() {
  static std::deque<Packet> taken;
  return taken;
}

void set_key(BYTE* keys, int vk, bool down) {
  BYTE& k = keys[vk & 0xFF];
  // The toggle flips only when the key goes from up to down, so auto-repeat leaves it alone: from
  // 0x00, down gives 0x81, down again 0x81, up 0x01, and the next down 0x80.
  if (down && !(k & 0x80)) k ^= 0x01;
  k = static_cast<BYTE>(down ? (k | 0x80) : (k & ~0x80));
}

// Left and right variants move the generic key too.
void set_keys(BYTE* keys, int vk, bool down) {
  set_key(keys, vk, down);
  auto generic = [&](int left, int right, int both) {
    // The side key is already updated here, so the generic key stays down until both sides are up:
    // releasing left Shift while right Shift is held keeps VK_SHIFT down.
    if (vk == left || vk == right) set_key(keys, both, (keys[left] & 0x80) || (keys[right] & 0x80));
  };
  generic(VK_LSHIFT, VK_RSHIFT, VK_SHIFT);
  generic(VK_LCONTROL, VK_RCONTROL, VK_CONTROL);
  generic(VK_LMENU, VK_RMENU, VK_MENU);
}

// A time of 0 stands for the current clock time.
DWORD time_of(DWORD given) { return given ? given : clock::now_ms(); }

queue::RawInput mouse_event(UINT message, WPARAM extra, DWORD time, BYTE vk, bool down) {
  queue::RawInput raw;
  raw.message = message;
  raw.pt = state().cursor;
  raw.time = time;
  // The MK_ flags fill the low word; callers put the wheel turn or X button number in the high
  // word of `extra`.
  raw.wparam = mouse_key_flags() | extra;
  raw.keys_vk = vk;
  raw.key_down = down;
  return raw;
}

void queue_move(DWORD time, bool coalesce) {
  queue::push_input(mouse_event(WM_MOUSEMOVE, 0, time, 0, false), coalesce);
}

void queue_button(UINT message, int vk, bool down, DWORD time, WPARAM extra = 0) {
  // The state must change before the event is built, as the event reads its MK_ flags from it: a
  // left press carries MK_LBUTTON and its release does not.
  set_down_now(vk, down);
  queue::push_input(mouse_event(message, extra, time, static_cast<BYTE>(vk), down));
}

void send_mouse(const MOUSEINPUT& mi) {
  DWORD time = time_of(mi.time);
  DWORD f = mi.dwFlags;
  if (f & MOUSEEVENTF_MOVE) {
    POINT to = state().cursor;
    if (f & MOUSEEVENTF_ABSOLUTE) {
      const Framebuffer& screen = framebuffer();
      // Absolute coordinates span 65536 steps across the screen, so dx 32768 on a 640 pixel wide
      // screen gives x 320. The product is taken in long long because it can exceed 32 bits.
      to.x = static_cast<LONG>((static_cast<long long>(mi.dx) * screen.width) >> 16);
      to.y = static_cast<LONG>((static_cast<long long>(mi.dy) * screen.height) >> 16);
    } else {
      to.x += mi.dx;
      to.y += mi.dy;
    }
    POINT before = state().cursor;
    POINT after = move_cursor(to);
    // The clamped position is what counts: pushing further against a screen edge moves nothing and
    // queues nothing.
    if (after.x != before.x || after.y != before.y) queue_move(time, !(f & MOUSEEVENTF_MOVE_NOCOALESCE));
  }
  // Buttons come after the move, so a call that both moves and clicks presses at the new position.
  if (f & MOUSEEVENTF_LEFTDOWN) queue_button(WM_LBUTTONDOWN, VK_LBUTTON, true, time);
  if (f & MOUSEEVENTF_LEFTUP) queue_button(WM_LBUTTONUP, VK_LBUTTON, false, time);
  if (f & MOUSEEVENTF_RIGHTDOWN) queue_button(WM_RBUTTONDOWN, VK_RBUTTON, true, time);
  if (f & MOUSEEVENTF_RIGHTUP) queue_button(WM_RBUTTONUP, VK_RBUTTON, false, time);
  if (f & MOUSEEVENTF_MIDDLEDOWN) queue_button(WM_MBUTTONDOWN, VK_MBUTTON, true, time);
  if (f & MOUSEEVENTF_MIDDLEUP) queue_button(WM_MBUTTONUP, VK_MBUTTON, false, time);
  if (f & (MOUSEEVENTF_XDOWN | MOUSEEVENTF_XUP)) {
    // One event names one X button; XBUTTON2 wins if both bits are set.
    int vk = (mi.mouseData & XBUTTON2) ? VK_XBUTTON2 : VK_XBUTTON1;
    WPARAM which = static_cast<WPARAM>(MAKEWPARAM(0, (mi.mouseData & XBUTTON2) ? XBUTTON2 : XBUTTON1));
    if (f & MOUSEEVENTF_XDOWN) queue_button(WM_XBUTTONDOWN, vk, true, time, which);
    if (f & MOUSEEVENTF_XUP) queue_button(WM_XBUTTONUP, vk, false, time, which);
  }
  if (f & MOUSEEVENTF_WHEEL)
    queue::push_input(mouse_event(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(mi.mouseData)), time, 0, false));
  if (f & MOUSEEVENTF_HWHEEL)
    queue::push_input(mouse_event(WM_MOUSEHWHEEL, MAKEWPARAM(0, static_cast<WORD>(mi.mouseData)), time, 0, false));
}

// lParam of a key message: repeat count 1, scan code, extended, previous state
// and transition bits. WM_SYSKEY* and the Alt context bit come with routing.
void send_key(const KEYBDINPUT& ki) {
  bool up = (ki.dwFlags & KEYEVENTF_KEYUP) != 0;
  queue::RawInput raw;
  raw.pt = state().cursor;
  raw.time = time_of(ki.time);
  raw.message = up ? WM_KEYUP : WM_KEYDOWN;
  int vk = ki.wVk;
  if (ki.dwFlags & KEYEVENTF_UNICODE) {
    vk = VK_PACKET;
    raw.wparam = VK_PACKET;
    raw.character = ki.wScan;
  } else {
    raw.wparam = static_cast<WPARAM>(vk);
  }
  // Read before set_down_now below, or every press would look like a repeat in bit 30.
  bool was_down = is_down_now(vk);
  LPARAM lp = 1 | (static_cast<LPARAM>(ki.wScan & 0xFF) << 16);
  if (ki.dwFlags & KEYEVENTF_EXTENDEDKEY) lp |= 1L << 24;
  if (up || was_down) lp |= 1L << 30;
  if (up) lp |= 1L << 31;
  // Passing through DWORD keeps only the low 32 bits, so bit 31 cannot spread as a sign into a
  // wider LPARAM. Releasing scan code 0x1E gives 0xC01E0001.
  raw.lparam = static_cast<LPARAM>(static_cast<DWORD>(lp));
  raw.keys_vk = static_cast<BYTE>(vk);
  raw.key_down = !up;
  // Packets share one virtual key for all characters, so they leave the key state alone; otherwise
  // a second character could pass for a repeat of the first.
  if (vk != VK_PACKET) set_down_now(vk, !up);
  queue::push_input(raw);
}

}  // namespace

POINT cursor() { return state().cursor; }

POINT move_cursor(POINT to) {
  const Framebuffer& screen = framebuffer();
  // The inner max keeps the upper bound at 0 or more when the screen has no size, since std::clamp
  // needs low <= high.
  to.x = std::clamp<LONG>(to.x, 0, std::max(0, screen.width - 1));
  to.y = std::clamp<LONG>(to.y, 0, std::max(0, screen.height - 1));
  state().cursor = to;
  return to;
}

bool is_down_now(int vk) { return (state().now[vk & 0xFF] & 0x80) != 0; }
bool is_down_in_messages(int vk) { return (state().messages[vk & 0xFF] & 0x80) != 0; }

WPARAM mouse_key_flags() {
  // One look at the state for all the keys: every mouse move asks.
  const BYTE* now = state().now;
  constexpr std::pair<int, WPARAM> keys[] = {{VK_LBUTTON, MK_LBUTTON}, {VK_RBUTTON, MK_RBUTTON},
                                             {VK_MBUTTON, MK_MBUTTON}, {VK_XBUTTON1, MK_XBUTTON1},
                                             {VK_XBUTTON2, MK_XBUTTON2}, {VK_SHIFT, MK_SHIFT},
                                             {VK_CONTROL, MK_CONTROL}};
  WPARAM flags = 0;
  for (const auto& [vk, flag] : keys)
    if (now[vk] & 0x80) flags |= flag;
  return flags;
}

void set_down_now(int vk, bool down) { set_keys(state().now, vk, down); }

// A packet press stores its character instead of changing key state, and a packet release does
// nothing. Moves and wheel turns have keys_vk 0 and change no key.
void apply_to_message_state(const queue::RawInput& input) {
  if (input.keys_vk == VK_PACKET) {
    if (!input.key_down) return;
    auto& taken = packets();
    if (taken.size() == kPacketMemory) taken.pop_front();
    taken.push_back({input.time, input.lparam, input.character});
    return;
  }
  if (input.keys_vk) set_keys(state().messages, input.keys_vk, input.key_down);
}

// The oldest match is taken and erased, so asking twice for the same press yields 0 the second
// time unless an identical one is waiting.
WORD take_packet_character(const MSG& msg) {
  auto& taken = packets();
  for (auto p = taken.begin(); p != taken.end(); ++p) {
    if (p->time == msg.time && p->lparam == msg.lParam) {
      WORD character = p->character;
      taken.erase(p);
      return character;
    }
  }
  return 0;
}

UINT double_click_time() { return state().double_click; }

void reset() {
  state() = State{};
  packets().clear();
}

}  // namespace w32::input

using namespace w32;

// Returns how many events were accepted. An unknown type stops the loop, but the events before it
// stay queued; a hardware event is counted and otherwise ignored.
UINT WINAPI SendInput(UINT count, LPINPUT inputs, int size) {
  ensure_booted();
  if (!inputs || size != static_cast<int>(sizeof(INPUT))) {
    set_last_error(ERROR_INVALID_PARAMETER);
    return 0;
  }
  UINT done = 0;
  for (; done < count; ++done) {
    const INPUT& in = inputs[done];
    if (in.type == INPUT_MOUSE) {
      input::send_mouse(in.mi);
    } else if (in.type == INPUT_KEYBOARD) {
      input::send_key(in.ki);
    } else if (in.type != INPUT_HARDWARE) {
      set_last_error(ERROR_INVALID_PARAMETER);
      break;
    }
  }
  return done;
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
  ensure_booted();
  if (!point) return FALSE;
  *point = input::cursor();
  return TRUE;
}

BOOL WINAPI SetCursorPos(int x, int y) {
  ensure_booted();
  POINT before = input::cursor();
  POINT after = input::move_cursor({x, y});
  // Unlike SendInput, which can opt out, this move may always be coalesced.
  if (after.x != before.x || after.y != before.y) input::queue_move(clock::now_ms(), true);
  return TRUE;
}

SHORT WINAPI GetKeyState(int vk) {
  ensure_booted();
  BYTE k = input::state().messages[vk & 0xFF];
  // A key that is down gives a negative SHORT, 0xFF80, or 0xFF81 when also toggled, so both a sign
  // test and a 0x8000 test work.
  return static_cast<SHORT>(((k & 0x80) ? 0xFF80 : 0) | (k & 0x01));
}

SHORT WINAPI GetAsyncKeyState(int vk) {
  ensure_booted();
  // Reports the state as sent, even if its message is still queued; bit 0 stays clear.
  return static_cast<SHORT>(input::is_down_now(vk) ? 0x8000 : 0);
}

BOOL WINAPI GetKeyboardState(PBYTE keys) {
  ensure_booted();
  if (!keys) return FALSE;
  // The caller's buffer must hold 256 bytes. It receives the message state, in step with
  // GetKeyState.
  std::memcpy(keys, input::state().messages, 256);
  return TRUE;
}

UINT WINAPI GetDoubleClickTime(void) {
  ensure_booted();
  return input::double_click_time();
}

BOOL WINAPI SetDoubleClickTime(UINT interval) {
  ensure_booted();
  // An interval of 0 restores the default.
  input::state().double_click = interval ? interval : input::kDefaultDoubleClickTime;
  return TRUE;
}

// The older calls, as one-element SendInput.
VOID WINAPI mouse_event(DWORD flags, DWORD dx, DWORD dy, DWORD data, ULONG_PTR extra) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  // The cast to LONG brings back negative relative moves: 0xFFFFFFFF becomes -1. The time of 0
  // lets time_of fill in the clock.
  in.mi = {static_cast<LONG>(dx), static_cast<LONG>(dy), data, flags, 0, extra};
  SendInput(1, &in, sizeof in);
}

VOID WINAPI keybd_event(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extra) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki = {vk, scan, flags, 0, extra};
  SendInput(1, &in, sizeof in);
}
