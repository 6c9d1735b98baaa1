// The system cursors and icons. Their handles are fixed values that carry the
// IDC_/IDI_ number, so they never go stale and need no freeing.
#include "user/cursor.h"

#include "common/handle_table.h"
#include "common/last_error.h"
#include "common/platform.h"

namespace w32 {
namespace {

// The tag fills the top byte and the number the low word: the arrow, 32512 or 0x7F00, becomes
// 0x02007F00.
constexpr uint32_t kCursorTag = 2 << 24;
constexpr uint32_t kIconTag = 3 << 24;
constexpr int kCursorIds[] = {32512, 32513, 32514, 32515, 32516, 32640, 32641, 32642, 32643,
                              32644, 32645, 32646, 32648, 32649, 32650, 32651};

HCURSOR shown = nullptr;
int show_count = 0;

bool is_system_cursor(int id) {
  for (int known : kCursorIds)
    if (known == id) return true;
  return false;
}

}  // namespace

int system_cursor_id(HCURSOR cursor) {
  uint32_t value = handle_value(cursor);
  // NULL and icon handles fail on the tag; a cursor tag with an unlisted number fails below.
  if ((value & 0x7F000000u) != kCursorTag) return 0;
  int id = static_cast<int>(value & 0xFFFF);
  return is_system_cursor(id) ? id : 0;
}

// The count starts at 0 and hides the cursor below it, so two ShowCursor(FALSE) calls need two
// ShowCursor(TRUE) calls to undo.
HCURSOR current_cursor() { return show_count >= 0 ? shown : nullptr; }

}  // namespace w32

using namespace w32;

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
  ensure_booted();
  // IS_INTRESOURCE is needed before the number counts, since the low word of a string's address
  // could happen to match one.
  if (instance || !IS_INTRESOURCE(name) || !is_system_cursor(LOWORD(name))) {
    set_last_error(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return to_handle<HCURSOR>(kCursorTag | LOWORD(name));
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  ensure_booted();
  HCURSOR old = shown;
  shown = cursor;
  return old;
}

// Reports the cursor that was set even while ShowCursor keeps it hidden, unlike current_cursor.
HCURSOR WINAPI GetCursor(void) {
  ensure_booted();
  return shown;
}

int WINAPI ShowCursor(BOOL show) { return show ? ++show_count : --show_count; }

BOOL WINAPI DestroyCursor(HCURSOR) { return TRUE; }

HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
  ensure_booted();
  WORD id = LOWORD(name);
  if (instance || !IS_INTRESOURCE(name) || id < 32512 || id > 32517) {
    set_last_error(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return to_handle<HICON>(kIconTag | id);
}

BOOL WINAPI DestroyIcon(HICON) { return TRUE; }
