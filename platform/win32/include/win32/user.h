// Declarations owned by the user part of our Win32 layer.
#ifndef BRISQUEL_WIN32_USER_H
#define BRISQUEL_WIN32_USER_H

#include "types.h"

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);

#endif
