// GetWindowLongPtrA and friends: the window's data by GWL_/GWLP_ index, and
// its cbWndExtra bytes by offset.
#include <cstring>

#include "common/last_error.h"
#include "user/geometry_generation.h"
#include "user/send.h"
#include "user/window_table.h"

using namespace w32;

namespace {

// The sign is tested before the cast, which would turn a negative index into a huge offset. With 8
// extra bytes a LONG fits at index 4 (4 + 4 <= 8) but not at 5.
bool extra_slot(Window& w, int index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) + size <= w.extra.size();
}

// The caller must have passed extra_slot first, as nothing is checked here. The bytes are copied
// because an offset such as 3 is not aligned for T.
template <class T>
T read_extra(Window& w, int index) {
  T value;
  std::memcpy(&value, w.extra.data() + index, sizeof value);
  return value;
}

template <class T>
T write_extra(Window& w, int index, T value) {
  T old = read_extra<T>(w, index);
  std::memcpy(w.extra.data() + index, &value, sizeof value);
  return old;
}

// Styles go through WM_STYLECHANGING and WM_STYLECHANGED, which may adjust or
// see the new value; a style change does not move or repaint the window.
LONG_PTR set_style(Window& w, int index, DWORD value) {
  DWORD& field = index == GWL_STYLE ? w.style : w.ex_style;
  STYLESTRUCT change{field, value};
  // A handler of either message may destroy the window; the pin tells afterwards whether it is
  // still alive.
  Pin pin(&w);
  send(&w, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  if (!pin.alive()) return 0;
  // Read again after the send, because the handler may have changed the style itself through a
  // nested call. The value stored next is change.styleNew, with whatever the handler made of it.
  DWORD old = field;
  field = change.styleNew;
  // The kept visible regions depend on style bits such as WS_VISIBLE and WS_CLIPSIBLINGS, so they
  // must be out of date before WM_STYLECHANGED lets the program paint.
  geometry_changed();
  change.styleOld = old;
  send(&w, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
  // Going through LONG extends the sign as read does: on a 64-bit build 0x80000000 comes back as
  // 0xFFFFFFFF80000000.
  return static_cast<LONG_PTR>(static_cast<LONG>(old));
}

// A non-negative index that does not fit the extra bytes drops into the switch, matches none of
// the negative GWL_ and GWLP_ values and ends as ERROR_INVALID_INDEX.
LONG_PTR read(Window& w, int index, size_t size, bool* ok) {
  *ok = true;
  if (index >= 0) {
    if (extra_slot(w, index, size))
      return size == sizeof(LONG_PTR) ? read_extra<LONG_PTR>(w, index) : read_extra<LONG>(w, index);
  }
  switch (index) {
    case GWL_STYLE: return static_cast<LONG>(w.style);
    case GWL_EXSTYLE: return static_cast<LONG>(w.ex_style);
    case GWLP_ID: return w.id;
    case GWLP_USERDATA: return w.user_data;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w.proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w.instance);
    // A child names its parent. A window without one, or directly under a root, names its owner,
    // or null if it has none.
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w.parent && !is_root(*w.parent) ? w.parent->handle
                                                              : w.owner ? w.owner->handle : nullptr);
  }
  *ok = false;
  set_last_error(ERROR_INVALID_INDEX);
  return 0;
}

// Returns the previous value. A LONG-sized write touches only four extra bytes, leaving those
// after them as they were.
LONG_PTR write(Window& w, int index, size_t size, LONG_PTR value, bool* ok) {
  *ok = true;
  if (index >= 0 && extra_slot(w, index, size))
    return size == sizeof(LONG_PTR) ? write_extra<LONG_PTR>(w, index, value)
                                    : write_extra<LONG>(w, index, static_cast<LONG>(value));
  LONG_PTR old;
  switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE: return set_style(w, index, static_cast<DWORD>(value));
    case GWLP_ID: old = w.id; w.id = value; return old;
    case GWLP_USERDATA: old = w.user_data; w.user_data = value; return old;
    case GWLP_WNDPROC:
      old = reinterpret_cast<LONG_PTR>(w.proc);
      w.proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWLP_HINSTANCE:
      old = reinterpret_cast<LONG_PTR>(w.instance);
      w.instance = reinterpret_cast<HINSTANCE>(value);
      return old;
    case GWLP_HWNDPARENT: {
      old = reinterpret_cast<LONG_PTR>(w.owner ? w.owner->handle : nullptr);
      if (is_top_level(w)) {
        Window* owner = window_from_handle(reinterpret_cast<HWND>(value));
        // Naming a root as the owner means having no owner.
        if (owner && is_root(*owner)) owner = nullptr;
        // Walks up from the proposed owner. If A is owned by B and B is now to be owned by A, the
        // walk meets B itself and B ends up with no owner.
        for (Window* up = owner; up; up = up->owner)
          if (up == &w) owner = nullptr;  // no window may end up owning itself
        w.owner = owner;
        window_tree_changed();  // GetParent of a popup names its owner
      }
      return old;
    }
  }
  *ok = false;
  set_last_error(ERROR_INVALID_INDEX);
  return 0;
}

// A LONG cannot carry a procedure's address on a 64-bit build.
bool pointer_index_in_long(int index) { return sizeof(LONG_PTR) > sizeof(LONG) && index == GWLP_WNDPROC; }

}  // namespace

LONG_PTR WINAPI GetWindowLongPtrA(HWND hwnd, int index) {
  Window* w = window_or_error(hwnd);
  if (!w) return 0;
  bool ok;
  return read(*w, index, sizeof(LONG_PTR), &ok);
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  Window* w = window_from_handle(hwnd);
  if (!w || w == desktop_window()) {
    set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // The old value returned may rightly be 0, so the error is cleared for the caller to tell that
  // from a failure.
  set_last_error(ERROR_SUCCESS);
  bool ok;
  return write(*w, index, sizeof(LONG_PTR), value, &ok);
}

LONG WINAPI GetWindowLongA(HWND hwnd, int index) {
  Window* w = window_or_error(hwnd);
  if (!w) return 0;
  // Refused rather than cut to 32 bits, since a shortened address could not be called. Other wide
  // values, such as user data, do come back as their low 32 bits.
  if (pointer_index_in_long(index)) {
    set_last_error(ERROR_INVALID_INDEX);
    return 0;
  }
  bool ok;
  return static_cast<LONG>(read(*w, index, sizeof(LONG), &ok));
}

LONG WINAPI SetWindowLongA(HWND hwnd, int index, LONG value) {
  Window* w = window_from_handle(hwnd);
  if (!w || w == desktop_window()) {
    set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (pointer_index_in_long(index)) {
    set_last_error(ERROR_INVALID_INDEX);
    return 0;
  }
  set_last_error(ERROR_SUCCESS);
  bool ok;
  bool style = index == GWL_STYLE || index == GWL_EXSTYLE;
  // Styles are bit sets and widen with zeros, while other values keep their sign: -1 stored as
  // user data reads back as -1 through GetWindowLongPtrA.
  LONG_PTR widened = style ? static_cast<LONG_PTR>(static_cast<DWORD>(value)) : value;
  return static_cast<LONG>(write(*w, index, sizeof(LONG), widened, &ok));
}

// Words exist only in the extra bytes, so a negative index fails here even where GetWindowLongA
// would take it.
WORD WINAPI GetWindowWord(HWND hwnd, int index) {
  Window* w = window_from_handle(hwnd);
  if (!w || !extra_slot(*w, index, sizeof(WORD))) {
    set_last_error(w ? ERROR_INVALID_INDEX : ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return read_extra<WORD>(*w, index);
}

WORD WINAPI SetWindowWord(HWND hwnd, int index, WORD value) {
  Window* w = window_from_handle(hwnd);
  if (!w || !extra_slot(*w, index, sizeof(WORD))) {
    set_last_error(w ? ERROR_INVALID_INDEX : ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return write_extra<WORD>(*w, index, value);
}
