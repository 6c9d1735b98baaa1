// SetWindowPos: WM_WINDOWPOSCHANGING lets the window adjust the request;
// WM_NCCALCSIZE places the client area when the size or frame changes; the
// change is made in one step for painting; WM_WINDOWPOSCHANGED follows unless
// nothing changed, and DefWindowProcA turns it into WM_MOVE and WM_SIZE.
#include "user/window_pos.h"

#include <algorithm>

#include "common/last_error.h"
#include "user/activation.h"
#include "user/child_index.h"
#include "user/geometry_generation.h"
#include "user/paint_hooks.h"
#include "user/send.h"
#include "user/window_table.h"
#include "user/zorder.h"

namespace w32 {
namespace {

// Strips the two client marks from what a caller or a WM_WINDOWPOSCHANGING handler passes, because
// set_window_pos works them out from the old and new client rectangles.
constexpr UINT kPublicFlags = 0x7FFF & ~(kSwpNoClientSize | kSwpNoClientMove);
constexpr UINT kNothingChanged = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | kSwpNoClientSize | kSwpNoClientMove;

int width(const RECT& r) { return r.right - r.left; }
// Coordinates are cut to 16 bits: -5 travels as 0xFFFB and is -5 again when read as a signed
// short, but 40000 would read as -25536.
LPARAM point_lparam(int x, int y) { return MAKELPARAM(static_cast<SHORT>(x), static_cast<SHORT>(y)); }
int height(const RECT& r) { return r.bottom - r.top; }

// Comparing containers rather than parents makes two top-level windows siblings as well, though
// neither has a parent. A dead handle or the window itself is no sibling.
bool is_sibling(const Window& w, HWND other) {
  Window* o = window_from_handle(other);
  return o && o != &w && container_of(*o) == container_of(w);
}

// The flags as SetWindowPos acts on them: what would not change is marked so.
UINT settle_flags(const Window& w, const WINDOWPOS& pos) {
  UINT flags = pos.flags;
  if (pos.x == w.rect.left && pos.y == w.rect.top) flags |= SWP_NOMOVE;
  if (pos.cx == width(w.rect) && pos.cy == height(w.rect)) flags |= SWP_NOSIZE;
  // A show or hide flag that survives this stands for a real change, which the later steps rely
  // on.
  if (w.style & WS_VISIBLE) flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
  else flags &= ~static_cast<UINT>(SWP_HIDEWINDOW);
  if (!(flags & SWP_NOZORDER) && zorder::is_in_place(w, pos.hwndInsertAfter)) flags |= SWP_NOZORDER;
  return flags;
}

// The topmost band is for top-level windows, so a child asked to enter or leave it goes to the top
// of its siblings.
HWND settle_insert_after(const Window& w, HWND after) {
  if (is_top_level(w)) return after;
  if (after == HWND_TOPMOST || after == HWND_NOTOPMOST) return HWND_TOP;
  return after;
}

// A hidden top-level window gives the activation away.
void after_hiding(Window& w) {
  if (activation::active() == &w) activation::activate_other(w);
}

}  // namespace

// Minimised is tested first, so a window with both styles counts as minimised.
WPARAM size_kind(const Window& w) {
  if (w.style & WS_MINIMIZE) return SIZE_MINIMIZED;
  if (w.style & WS_MAXIMIZE) return SIZE_MAXIMIZED;
  return SIZE_RESTORED;
}

// Places and sizes are kept well inside 32 bits, so that edges (x + cx) and
// the rectangles derived from them never overflow, whatever a caller asks.
constexpr int kCoordinateLimit = 1 << 27;

// A negative size becomes 0. The largest edge is 2^27 + 2^27 = 2^28, well below the 2^31 where int
// overflows.
void clamp_geometry(WINDOWPOS& pos) {
  pos.x = std::clamp(pos.x, -kCoordinateLimit, kCoordinateLimit);
  pos.y = std::clamp(pos.y, -kCoordinateLimit, kCoordinateLimit);
  pos.cx = std::clamp(pos.cx, 0, kCoordinateLimit);
  pos.cy = std::clamp(pos.cy, 0, kCoordinateLimit);
}

void send_size_and_move(Window& w) {
  Pin pin(&w);
  // Cleared before the sends, so a handler that calls back into the window manager finds it
  // already settled.
  w.size_unsent = false;
  send(&w, WM_SIZE, size_kind(w), point_lparam(width(w.client), height(w.client)));
  if (pin.alive()) send(&w, WM_MOVE, 0, point_lparam(w.client.left, w.client.top));
}

// Returns false only when the window dies before the change is made; once it is made the result is
// true, even if a later message destroys the window.
bool set_window_pos(Window& w, HWND insert_after, int x, int y, int cx, int cy, UINT flags) {
  Pin pin(&w);
  flags &= kPublicFlags;
  WINDOWPOS pos{w.handle, settle_insert_after(w, insert_after), x, y, cx, cy, flags};
  clamp_geometry(pos);
  // Puts the present place and size into pos, so the WM_WINDOWPOSCHANGING handler sees real values
  // instead of arguments the flags say to ignore.
  if (flags & SWP_NOMOVE) pos.x = w.rect.left, pos.y = w.rect.top;
  if (flags & SWP_NOSIZE) pos.cx = width(w.rect), pos.cy = height(w.rect);
  if (!(flags & SWP_NOZORDER) && pos.hwndInsertAfter != HWND_TOP && pos.hwndInsertAfter != HWND_BOTTOM &&
      pos.hwndInsertAfter != HWND_TOPMOST && pos.hwndInsertAfter != HWND_NOTOPMOST &&
      !is_sibling(w, pos.hwndInsertAfter))
    pos.flags |= SWP_NOZORDER;
  pos.flags = settle_flags(w, pos);

  if (!(pos.flags & SWP_NOSENDCHANGING)) {
    send(&w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!pin.alive()) return false;
    // The handler may have rewritten pos, so its values are limited and compared with the window
    // again.
    clamp_geometry(pos);
    pos.flags = settle_flags(w, pos) & kPublicFlags;
  }
  // Taken after the send, because the handler may have moved the window through a nested call.
  const RECT old_rect = w.rect, old_client = w.client;
  RECT new_rect{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
  if (pos.flags & SWP_NOMOVE) new_rect = {old_rect.left, old_rect.top, old_rect.left + pos.cx, old_rect.top + pos.cy};
  if (pos.flags & SWP_NOSIZE) {
    new_rect.right = new_rect.left + width(old_rect);
    new_rect.bottom = new_rect.top + height(old_rect);
  }
  // By default the client area moves with the window: if the left edge goes from 10 to 30, a
  // client left of 14 becomes 34.
  RECT new_client{old_client.left + new_rect.left - old_rect.left, old_client.top + new_rect.top - old_rect.top,
                  old_client.right + new_rect.left - old_rect.left, old_client.bottom + new_rect.top - old_rect.top};
  if (!(pos.flags & SWP_NOSIZE) || (pos.flags & SWP_FRAMECHANGED)) {
    // The first rectangle goes in as the new window rectangle and comes back as the new client
    // rectangle.
    NCCALCSIZE_PARAMS params{{new_rect, old_rect, old_client}, &pos};
    send(&w, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    if (!pin.alive()) return false;
    new_client = params.rgrc[0];
  }

  // No message is sent from here until end_change, so no handler sees the window half changed. The
  // generation moves on before end_change, so regions asked for there are found from the new
  // geometry.
  auto exposure = paint::begin_change(w);
  exposure->flags = pos.flags;
  w.rect = new_rect;
  w.client = new_client;
  child_index::moved(w);
  if (!(pos.flags & SWP_NOZORDER)) zorder::place(w, *container_of(w), pos.hwndInsertAfter);
  if (pos.flags & SWP_SHOWWINDOW) w.style |= WS_VISIBLE;
  if (pos.flags & SWP_HIDEWINDOW) w.style &= ~static_cast<DWORD>(WS_VISIBLE);
  geometry_changed();
  paint::end_change(std::move(exposure));

  if (new_client.left == old_client.left && new_client.top == old_client.top) pos.flags |= kSwpNoClientMove;
  if (width(new_client) == width(old_client) && height(new_client) == height(old_client))
    pos.flags |= kSwpNoClientSize;
  // A top-level window is activated before it hears that it moved or showed.
  bool activate = !(pos.flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW));
  if (activate && is_top_level(w) && (w.style & WS_VISIBLE) && w.parent != message_root() &&
      activation::active() != &w) {
    activation::activate(&w, WA_ACTIVE);
    if (!pin.alive()) return true;
  }
  // A move to the place the window already has ends with all five marks set and no show, hide or
  // frame flag, so nothing is sent.
  bool changed = (pos.flags & kNothingChanged) != kNothingChanged ||
                 (pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED));
  if (changed) send(&w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  if (!pin.alive()) return true;
  if (pos.flags & SWP_HIDEWINDOW) after_hiding(w);
  if (!pin.alive()) return true;
  // A child is not activated itself; it hears WM_CHILDACTIVATE instead, and only if it moved or
  // changed size.
  if (activate && (w.style & WS_CHILD) && (!(pos.flags & SWP_NOMOVE) || !(pos.flags & SWP_NOSIZE)))
    send(&w, WM_CHILDACTIVATE, 0, 0);
  return true;
}

}  // namespace w32

using namespace w32;

BOOL WINAPI SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags) {
  Window* w = window_from_handle(hwnd);
  if (!w || is_root(*w)) {
    set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return set_window_pos(*w, insert_after, x, y, cx, cy, flags);
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// Without SWP_NOACTIVATE, a visible top-level window is also activated.
BOOL WINAPI BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
