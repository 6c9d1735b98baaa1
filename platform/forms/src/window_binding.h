// Which run-time object a window belongs to, found by the window's handle and
// a mark it holds in a property, so it survives any subclassing of the window.
#pragma once

#include <windows.h>

namespace forms {
class Object;
}

namespace forms::detail {

void bind_object(HWND window, Object* object);
void unbind_object(HWND window);
Object* bound_object(HWND window);

}  // namespace forms::detail
