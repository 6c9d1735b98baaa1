// Declarations owned by the controls part of our Win32 layer.
#ifndef BRISQUEL_WIN32_CONTROLS_H
#define BRISQUEL_WIN32_CONTROLS_H

#include "types.h"

#endif
