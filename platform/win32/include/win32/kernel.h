// Declarations owned by the kernel part of our Win32 layer.
#ifndef BRISQUEL_WIN32_KERNEL_H
#define BRISQUEL_WIN32_KERNEL_H

#include "types.h"

#endif
