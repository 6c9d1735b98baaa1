/*
 * Registers the standard control classes with their procedures, class styles and cursors, after
 * dropping the scroll bar state left from an earlier registration.
 */
#include "controls/register.h"

#include "controls/class_procs.h"
#include "controls/control_window.h"
#include "controls/window_scroll_bars.h"

namespace w32::controls {
namespace {

void register_class(const char* name, WNDPROC proc, UINT style, LPCSTR cursor) {
  WNDCLASSA wc{};
  wc.style = CS_GLOBALCLASS | style;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = kControlExtraBytes;
  wc.hCursor = LoadCursorA(nullptr, cursor);
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

}  // namespace

void register_classes() {
  // Both are kept in statics that outlive the windows and GDI objects they refer to. track_brush()
  // returns a non-null handle without checking it, so a stale one would go straight into FillRect.
  forget_window_scroll_bars();
  forget_track_brush();
  // The class styles Win32 gives them; those without CS_HREDRAW and
  // CS_VREDRAW repaint themselves when their size changes.
  register_class("Button", button_proc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, IDC_ARROW);
  register_class("Edit", edit_proc, CS_DBLCLKS | CS_PARENTDC, IDC_IBEAM);
  register_class("Static", static_proc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW);
  register_class("ListBox", list_box_proc, CS_DBLCLKS, IDC_ARROW);
  register_class("ScrollBar", scroll_bar_proc, CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW, IDC_ARROW);
}

}  // namespace w32::controls
