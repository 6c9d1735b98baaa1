#include "window_binding.h"

namespace forms::detail {

namespace {
constexpr const char* object_property = "BrisquelObject";
}

void bind_object(HWND window, Object* object) { SetPropA(window, object_property, object); }

void unbind_object(HWND window) { RemovePropA(window, object_property); }

Object* bound_object(HWND window) {
  if (!window) return nullptr;
  return static_cast<Object*>(GetPropA(window, object_property));
}

}  // namespace forms::detail
