/*
 * Clears painting's state, for one window through forget or for the whole session through reset.
 */
#include "user/paint_hooks.h"

#include "user/nonclient_paint.h"
#include "user/paint_lock.h"
#include "user/paint_update.h"
#include "user/window_dc.h"

namespace w32::paint {

Window* next_window_to_paint() { return next_window_in_paint_order(); }

void forget(Window& window) {
  PaintState& p = window.paint;
  p.update.clear();
  p.erase = p.erase_declined = p.frame = p.internal = false;
  note_paint_state(window);
  forget_waiting(window);
  forget_dcs(window);
  forget_lock(window);
}

void reset() {
  reset_paint_queue();
  reset_dcs();
  reset_lock();
  // The kept handle would outlive its font; once cleared, the next caption makes a new one.
  forget_caption_font();
}

}  // namespace w32::paint
