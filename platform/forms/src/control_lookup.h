// The control a child window belongs to, for notifications its parent gets.
#pragma once

#include <windows.h>

#include "forms/control.h"
#include "window_binding.h"

namespace forms::detail {

inline Control* control_of(HWND window) {
  Object* object = bound_object(window);
  if (!object || object->type() == ObjectType::form) return nullptr;
  return static_cast<Control*>(object);
}

}  // namespace forms::detail
