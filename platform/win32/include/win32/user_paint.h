// Declarations owned by the painting part of our Win32 layer: update regions,
// BeginPaint, window DCs, RedrawWindow, LockWindowUpdate.
#ifndef BRISQUEL_WIN32_USER_PAINT_H
#define BRISQUEL_WIN32_USER_PAINT_H

#include "user.h"
#include "gdi.h"

#endif
