// Our own declarations of the part of Win32 that the system uses, with the
// names, signatures, types and constant values that Win32 documents.
#ifndef BRISQUEL_WINDOWS_H
#define BRISQUEL_WINDOWS_H

#include "win32/types.h"
#include "win32/kernel.h"
#include "win32/user.h"
#include "win32/gdi.h"
#include "win32/user_paint.h"
#include "win32/controls.h"

#endif
