// LockWindowUpdate's state: while a window is locked, it and its descendants
// draw nothing and get no WM_PAINT; what they would have drawn is invalidated
// when the lock is lifted.
#pragma once

#include "gdi/region.h"
#include "user/window.h"

namespace w32::paint {

// The window or one of its ancestors is locked.
bool is_locked(const Window& window);
bool is_lock_root(const Window& window);
// A DC of a locked window would have drawn here (screen pixels): repainted at unlock.
void note_held_back(const Region& screen);
void forget_lock(const Window& window);
void reset_lock();

}  // namespace w32::paint
