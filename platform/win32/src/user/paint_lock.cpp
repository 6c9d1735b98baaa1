/*
 * Holds the one window lock and the screen area its windows were kept from drawing. Unlocking
 * invalidates that area within the window, so the missed drawing is repainted.
 */
#include "user/paint_lock.h"

#include "common/platform.h"
#include "user/paint_geometry.h"
#include "user/paint_update.h"
#include "user/window_dc.h"

namespace w32::paint {
namespace {

HWND locked = nullptr;
Region held_back;  // screen pixels

}  // namespace

bool is_locked(const Window& window) {
  if (!locked) return false;
  for (const Window* w = &window; w; w = w->parent)
    if (w->handle == locked) return true;
  return false;
}

bool is_lock_root(const Window& window) { return locked && window.handle == locked; }

void note_held_back(const Region& screen) { held_back.unite(screen); }

void forget_lock(const Window& window) {
  if (window.handle != locked) return;
  locked = nullptr;
  held_back.clear();
}

void reset_lock() {
  locked = nullptr;
  held_back.clear();
}

}  // namespace w32::paint

using namespace w32;
using namespace w32::paint;

BOOL WINAPI LockWindowUpdate(HWND hWndLock) {
  ensure_booted();
  if (hWndLock) {
    // A lock left on a destroyed window does not block a new one.
    if (locked && window_from_handle(locked)) return FALSE;
    if (!window_from_handle(hWndLock)) return FALSE;
    locked = hWndLock;
    held_back.clear();
    refresh_dcs();
    return TRUE;
  }
  Window* window = window_from_handle(locked);
  // Cleared before the calls below, so that is_locked already answers false while DCs are
  // refreshed and the held-back area is invalidated.
  locked = nullptr;
  Region area = std::move(held_back);
  held_back.clear();
  refresh_dcs();
  if (window && !area.empty()) invalidate_screen_within(*window, area);
  return TRUE;
}
