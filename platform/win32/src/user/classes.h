// Window classes: the application's own and the system's, found by name or atom.
#pragma once

#include "user/window.h"

namespace w32::classes {

// The class CreateWindowExA would use: the application's first, then the system's.
WindowClass* find(LPCSTR name_or_atom);
int application_class_count();
// Classes registered from now on are system classes (the standard controls).
void set_registering_system_classes(bool on);
void reset();

// Registers wc unless a class of its name is there already: the layer's own
// windows (menus, message boxes) register theirs when first shown.
void register_once(const WNDCLASSA& wc);

}  // namespace w32::classes
