// GetSystemMetrics and SystemParametersInfoA: the sizes and settings of the
// one screen, which has no task bar.
#include "common/platform.h"
#include "screen/framebuffer.h"
#include "user/frame_metrics.h"
#include "user/mouse_tracking.h"

using namespace w32;

// Answers size and setting queries without keeping any state. Figures that depend on the screen
// are worked out from the framebuffer on each call, window parts come from the frame constants,
// and the rest are fixed numbers. Both entry points boot the layer before they look anything up.
int WINAPI GetSystemMetrics(int index) {
  ensure_booted();
  const Framebuffer& screen = framebuffer();
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXVIRTUALSCREEN:
    case SM_CXMAXIMIZED: return screen.width;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
    case SM_CYMAXIMIZED: return screen.height;
    // A full-screen client area loses only the caption's height, while its width above is the
    // whole screen.
    case SM_CYFULLSCREEN: return screen.height - frame::kCaptionHeight;
    // The largest tracked size lets one sizing frame hang over each edge: with a frame of 4, an
    // 800-pixel screen would give 808.
    case SM_CXMAXTRACK: return screen.width + 2 * frame::kThickFrame;
    case SM_CYMAXTRACK: return screen.height + 2 * frame::kThickFrame;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return frame::kScrollBarWidth;
    case SM_CYCAPTION: return frame::kCaptionHeight;
    case SM_CYSMCAPTION: return frame::kSmallCaptionHeight;
    case SM_CXBORDER:
    case SM_CYBORDER: return frame::kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return frame::kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME: return frame::kThickFrame;
    case SM_CXEDGE:
    case SM_CYEDGE: return frame::kClientEdge;
    case SM_CXSIZE:
    case SM_CYSIZE: return frame::kCloseButtonWidth;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE: return frame::kSmallCaptionHeight - 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 75;
    case SM_CYMENU: return 19;
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINIMIZED: return 28;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXMINTRACK: return 112;
    case SM_CYMINTRACK: return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER: return 1;
    case SM_MOUSEPRESENT:
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS: return 1;
    case SM_CMOUSEBUTTONS: return 3;
  }
  // An index with no case gives 0 and sets no error here.
  return 0;
}

// The size and update arguments are ignored, so the action alone decides how much is written
// through value: a RECT for the work area, one UINT for the others. The caller's buffer must
// match.
BOOL WINAPI SystemParametersInfoA(UINT action, UINT, PVOID value, UINT) {
  ensure_booted();
  if (!value) return FALSE;
  switch (action) {
    case SPI_GETWORKAREA: *static_cast<RECT*>(value) = framebuffer().bounds(); return TRUE;
    case SPI_GETWHEELSCROLLLINES: *static_cast<UINT*>(value) = 3; return TRUE;
    case SPI_GETMOUSEHOVERTIME: *static_cast<UINT*>(value) = mouse_tracking::kDefaultHoverTime; return TRUE;
    // Width and height share one constant, so the hover area is square.
    case SPI_GETMOUSEHOVERWIDTH:
    case SPI_GETMOUSEHOVERHEIGHT: *static_cast<UINT*>(value) = mouse_tracking::kHoverWidth; return TRUE;
  }
  // An action with no case leaves the caller's buffer untouched.
  return FALSE;
}
