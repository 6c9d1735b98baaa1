// Thread hooks: a keyboard hook sees each keystroke message as the message
// loop takes it and may discard it; a CBT hook hears a window's destruction
// before its WM_DESTROY and may prevent it; a hook passes on through
// CallNextHookEx, newest first, and unhooked hears nothing more.
#include "probe.h"

using namespace probe;

namespace {

HHOOK older = nullptr, newer = nullptr;
// The hooks and the window handler all append here, so the text shows the order in which they ran.
std::string heard;
bool eat_escape = false;
bool refuse_destroy = false;

void hear(const std::string& what) { heard += (heard.empty() ? "" : ", ") + what; }

// Empties the record as it returns it, so each fact covers only what happened since the last call.
std::string take_heard() {
  std::string all = heard.empty() ? "nothing" : heard;
  heard.clear();
  return all;
}

LRESULT CALLBACK older_keys(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HC_ACTION && wparam == 'A') hear("older");
  return CallNextHookEx(older, code, wparam, lparam);
}

LRESULT CALLBACK newer_keys(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HC_ACTION || code == HC_NOREMOVE) {
    // Bit 31 of a keystroke's lParam is set when the key is being released.
    const bool up = (static_cast<DWORD>(lparam) & 0x80000000u) != 0;
    hear(std::string(code == HC_ACTION ? "action " : "noremove ") + (wparam == VK_ESCAPE ? "escape" : "a") +
         (up ? " up" : " down"));
    // Non-zero without CallNextHookEx discards the message and keeps it from the older hook too.
    // The HC_ACTION test limits this to messages really being removed.
    if (eat_escape && wparam == VK_ESCAPE && code == HC_ACTION) return 1;
  }
  return CallNextHookEx(newer, code, wparam, lparam);
}

LRESULT CALLBACK cbt(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_DESTROYWND) {
    hear("destroy " + name_of(reinterpret_cast<HWND>(wparam)));
    if (refuse_destroy) return 1;
  }
  // CallNextHookEx ignores its first argument, so this hook needs no global handle.
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT note_keys(HWND window, UINT message, WPARAM wparam, LPARAM, bool&) {
  if (message == WM_KEYDOWN) hear(name_of(window) + " keydown " + (wparam == VK_ESCAPE ? "escape" : "a"));
  if (message == WM_DESTROY) hear(name_of(window) + " WM_DESTROY");
  return 0;
}

void tap(WORD vk) {
  key(vk, false);
  key(vk, true);
}

}  // namespace

int main() {
  HWND top = focused_window("top", "ProbeHooks", 200, 100, note_keys);

  older = SetWindowsHookExA(WH_KEYBOARD, older_keys, nullptr, GetCurrentThreadId());
  // Set second, so it is called first and older_keys runs only when this one passes the call on.
  newer = SetWindowsHookExA(WH_KEYBOARD, newer_keys, nullptr, GetCurrentThreadId());
  fact("keyboard hooks set", older != nullptr && newer != nullptr);
  tap('A');
  pump();
  fact("a key", take_heard());

  MSG msg;
  tap('A');
  // PeekMessageA does not wait, so the injected keys get time to reach the queue.
  Sleep(50);
  const BOOL peeked = PeekMessageA(&msg, top, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE);
  fact("peeked without removing", peeked);
  fact("peek without removing", take_heard());
  // The peek left the keys queued; they are removed here and their record dropped, so that the
  // escape test starts empty.
  pump();
  take_heard();

  eat_escape = true;
  tap(VK_ESCAPE);
  pump();
  fact("escape eaten by the hook", take_heard());
  fact("escape key state after", (GetKeyState(VK_ESCAPE) & 0x8000) != 0);

  fact("unhook newer", UnhookWindowsHookEx(newer));
  // The handle is no longer a hook by now, so this shows what a second call returns.
  fact("unhook again", UnhookWindowsHookEx(newer));
  tap(VK_ESCAPE);
  tap('A');
  pump();
  // older_keys notes only A, on press and release alike, so it should appear on either side of the
  // A keydown and not for escape.
  fact("after unhooking", take_heard());
  UnhookWindowsHookEx(older);

  HHOOK watch = SetWindowsHookExA(WH_CBT, cbt, nullptr, GetCurrentThreadId());
  fact("cbt hook set", watch != nullptr);
  HWND doomed = make("doomed", "ProbeHooks", WS_POPUP, 0, 0, 10, 10);
  handlers()[doomed] = note_keys;
  refuse_destroy = true;
  // A refusal makes DestroyWindow return 0 and leaves the window alive for the second attempt.
  fact("destroy refused", DestroyWindow(doomed));
  fact("refused window lives", IsWindow(doomed) != FALSE);
  fact("refused destruction", take_heard());
  refuse_destroy = false;
  fact("destroy allowed", DestroyWindow(doomed));
  fact("allowed destruction", take_heard());
  fact("unhook cbt", UnhookWindowsHookEx(watch));
  // note_keys still reports WM_DESTROY for this window, but no "destroy" entry should come before
  // it.
  DestroyWindow(top);
  fact("after unhooking cbt", take_heard());
  return 0;
}
