// What our Win32 layer tells beyond Win32 about the window tree: a count that
// moves with every change to what GetWindow, GetParent, IsWindowVisible,
// IsWindowEnabled and GetWindowRect may answer for any window. It goes up when
// a window is created, destroyed, moved, sized, shown, hidden, enabled,
// disabled, placed anew in the z-order, given another parent or other styles,
// and when the screen is set up; it never goes back. So what code found out
// with those calls while the count stood at a number still holds as long as
// it stands there.
#ifndef BRISQUEL_WIN32_WINDOW_GENERATION_H
#define BRISQUEL_WIN32_WINDOW_GENERATION_H

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

// Moved by the layer only; read it through Win32WindowGeneration.
extern ULONGLONG win32_window_generation;

// Never 0.
static inline ULONGLONG Win32WindowGeneration(void) { return win32_window_generation; }

#ifdef __cplusplus
}
#endif

#endif
