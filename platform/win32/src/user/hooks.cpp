#include "user/hooks.h"

#include <algorithm>
#include <vector>

#include "common/last_error.h"
#include "common/platform.h"

namespace w32::hooks {
namespace {

struct Hook {
  HHOOK handle;
  int id;
  HOOKPROC proc;
  bool removed = false;
};

struct Chains {
  std::vector<Hook> hooks;      // oldest first
  uintptr_t next_handle = 1;
  std::vector<size_t> running;  // positions of the hooks being called, innermost last
};

Chains& chains() {
  static Chains c;
  return c;
}

// The next live hook of id older than the hook at position from (exclusive).
const Hook* older_than(size_t from, int id) {
  const auto& hooks = chains().hooks;
  for (size_t i = from; i-- > 0;) {
    if (hooks[i].id == id && !hooks[i].removed) return &hooks[i];
  }
  return nullptr;
}

size_t position_of(HHOOK handle) {
  const auto& hooks = chains().hooks;
  const auto found = std::find_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.handle == handle; });
  return static_cast<size_t>(found - hooks.begin());
}

// Hooks unhooked while a chain runs leave the list once none runs.
LRESULT run(const Hook* hook, int code, WPARAM wparam, LPARAM lparam) {
  if (!hook) return 0;
  Chains& c = chains();
  const HOOKPROC proc = hook->proc;
  c.running.push_back(static_cast<size_t>(hook - c.hooks.data()));
  const LRESULT result = proc(code, wparam, lparam);
  c.running.pop_back();
  if (c.running.empty()) std::erase_if(c.hooks, [](const Hook& h) { return h.removed; });
  return result;
}

}  // namespace

LRESULT call(int id, int code, WPARAM wparam, LPARAM lparam) {
  return run(older_than(chains().hooks.size(), id), code, wparam, lparam);
}

void reset() { chains() = Chains{}; }

}  // namespace w32::hooks

using namespace w32;

HHOOK WINAPI SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD dwThreadId) {
  ensure_booted();
  if (idHook != WH_KEYBOARD && idHook != WH_CBT) {
    set_last_error(ERROR_INVALID_HOOK_FILTER);
    return nullptr;
  }
  if (!lpfn || (dwThreadId != 0 && dwThreadId != GetCurrentThreadId())) {
    set_last_error(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  hooks::Chains& c = hooks::chains();
  const HHOOK handle = reinterpret_cast<HHOOK>(c.next_handle++);
  c.hooks.push_back({handle, idHook, lpfn});
  return handle;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hhk) {
  ensure_booted();
  auto& hooks = hooks::chains().hooks;
  const size_t at = hooks::position_of(hhk);
  if (!hhk || at == hooks.size() || hooks[at].removed) {
    set_last_error(ERROR_INVALID_HOOK_HANDLE);
    return FALSE;
  }
  hooks[at].removed = true;
  if (hooks::chains().running.empty()) hooks.erase(hooks.begin() + static_cast<std::ptrdiff_t>(at));
  return TRUE;
}

// The handle is ignored, as documented: the chain goes on from the hook that
// is running.
LRESULT WINAPI CallNextHookEx(HHOOK, int nCode, WPARAM wParam, LPARAM lParam) {
  ensure_booted();
  const hooks::Chains& c = hooks::chains();
  if (c.running.empty()) return 0;
  const size_t at = c.running.back();
  return hooks::run(hooks::older_than(at, c.hooks[at].id), nCode, wParam, lParam);
}
