// Declarations owned by the gdi part of our Win32 layer.
#ifndef BRISQUEL_WIN32_GDI_H
#define BRISQUEL_WIN32_GDI_H

#include "types.h"

#endif
