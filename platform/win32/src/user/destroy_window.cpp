#include <vector>

#include "common/last_error.h"
#include "user/activation.h"
#include "user/destroy.h"
#include "user/focus.h"
#include "user/geometry_generation.h"
#include "user/hooks.h"
#include "user/paint_hooks.h"
#include "user/parent_notify.h"
#include "user/props.h"
#include "user/queue.h"
#include "user/send.h"
#include "user/timers.h"
#include "user/window_pos.h"
#include "user/window_table.h"
#include "user/zorder.h"

namespace w32 {
namespace {

std::vector<Pin> pinned_children(const Window& w) {
  std::vector<Pin> pins;
  for (Window* child : w.children) pins.emplace_back(child);
  return pins;
}

// WM_DESTROY goes to the window first and then down to its descendants.
void send_destroy(Window& w) {
  w.destroying = true;
  send(&w, WM_DESTROY, 0, 0);
  for (const Pin& child : pinned_children(w))
    if (child.alive() && !child.get()->destroying) send_destroy(*child.get());
}

void forget(Window& w) {
  timers::kill_all(w);
  queue::forget_window(w);
  props::remove_all(w);
  paint::forget(w);
  if (activation::active() == &w) activation::reset();
  for (Window* top : desktop_window()->children)
    if (top->owner == &w) top->owner = nullptr;
  if (w.cls) --w.cls->windows;
}

// WM_NCDESTROY goes to the deepest windows first and the window last; each
// handle becomes invalid right after its WM_NCDESTROY.
void free_tree(Window& w) {
  Pin pin(&w);
  for (const Pin& child : pinned_children(w)) {
    if (!child.alive()) continue;
    if (!child.get()->destroying) send_destroy(*child.get());
    if (child.alive()) free_tree(*child.get());
  }
  if (w.destroyed) return;
  send(&w, WM_NCDESTROY, 0, 0);
  if (w.destroyed) return;
  forget(w);
  zorder::unlink(w);
  zorder::forget_children(w);
  w.child_index.reset();
  retire_window(w);
}

// Only child windows hear WM_SHOWWINDOW as they are destroyed.
void hide_for_destruction(Window& w) {
  if (!(w.style & WS_VISIBLE)) return;
  if (w.style & WS_CHILD) {
    hide_window(w);
    return;
  }
  set_window_pos(w, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

void destroy_owned_windows(Window& owner) {
  std::vector<Pin> owned;
  for (Window* top : desktop_window()->children)
    if (top->owner == &owner) owned.emplace_back(top);
  for (const Pin& w : owned)
    if (w.alive() && !w.get()->destroying) DestroyWindow(w.get()->handle);
}

// The window leaves the screen in one step, as far as painting sees it.
void unlink_from_screen(Window& w) {
  auto exposure = paint::begin_change(w);
  zorder::unlink(w);
  w.style &= ~static_cast<DWORD>(WS_VISIBLE);
  geometry_changed();
  paint::end_change(std::move(exposure));
}

}  // namespace

void discard_new_window(Window& w) {
  w.destroying = true;
  unlink_from_screen(w);
  free_tree(w);
}

}  // namespace w32

using namespace w32;

BOOL WINAPI DestroyWindow(HWND hwnd) {
  Window* w = window_from_handle(hwnd);
  if (!w || is_root(*w)) {
    set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // A procedure that answers a step below by destroying the window again finds
  // the destruction under way, rather than starting it over without end.
  if (w->destroying || w->destroy_started) return TRUE;
  w->destroy_started = true;
  Pin pin(w);
  if (hooks::call(WH_CBT, HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hwnd), 0) != 0) {
    if (pin.alive()) w->destroy_started = false;
    return FALSE;
  }
  if (!pin.alive() || w->destroying) return TRUE;
  if ((w->style & WS_CHILD) && !(w->ex_style & WS_EX_NOPARENTNOTIFY)) notify_parents_of_child(*w, WM_DESTROY);
  if (!pin.alive() || w->destroying) return TRUE;
  hide_for_destruction(*w);
  if (!pin.alive() || w->destroying) return TRUE;
  if (activation::active() == w) activation::activate_other(*w);
  if (is_top_level(*w)) destroy_owned_windows(*w);
  if (!pin.alive() || w->destroying) return TRUE;
  release_focus_and_capture_within(*w);
  if (!pin.alive() || w->destroying) return TRUE;
  send_destroy(*w);
  if (!pin.alive()) return TRUE;
  unlink_from_screen(*w);
  free_tree(*w);
  return TRUE;
}
