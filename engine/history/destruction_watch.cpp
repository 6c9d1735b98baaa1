#include "engine/history/destruction_watch.h"

#include <windows.h>

#include "engine/history/history.h"

namespace m_Tolvane {

namespace {

HHOOK& Watch() {
  static HHOOK hook = nullptr;
  return hook;
}

LRESULT CALLBACK DestructionHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_DESTROYWND) ForgetWindowInHistory(reinterpret_cast<HWND>(wParam));
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void WatchDestruction(bool on) {
  HHOOK& hook = Watch();
  if (on && !hook) hook = SetWindowsHookExA(WH_CBT, DestructionHook, nullptr, GetCurrentThreadId());
  if (!on && hook) {
    UnhookWindowsHookEx(hook);
    hook = nullptr;
  }
}

}  // namespace m_Tolvane
