// What our Win32 layer tells beyond Win32 about window properties: a count
// that moves with every change to what GetPropA may return for any window and
// name. It goes up with each SetPropA and RemovePropA, when a window's
// properties go with it (destruction, a reset) and never goes back, so a
// value read while the count stood at a number is what GetPropA still returns
// as long as it stands there. A handle that comes back for a new window finds
// it without properties, after the old one's went.
#ifndef BRISQUEL_WIN32_PROPERTY_GENERATION_H
#define BRISQUEL_WIN32_PROPERTY_GENERATION_H

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

// Moved by the layer only; read it through Win32PropertyGeneration. A variable,
// not a call, as its readers take its place for GetPropA calls.
extern ULONGLONG win32_property_generation;

// Never 0.
static inline ULONGLONG Win32PropertyGeneration(void) { return win32_property_generation; }

#ifdef __cplusplus
}
#endif

#endif
