/*
 * Keeps the single table that links windows to their objects and passes binding, unbinding and
 * lookup on to it.
 */
#include "window_binding.h"

#include "forms/window_table.h"

namespace forms::detail {

namespace {

WindowTable<Object>& bindings() {
  // Built on first use, so it is ready whichever function is called first.
  static WindowTable<Object> table("BrisquelObject");
  return table;
}

}  // namespace

void bind_object(HWND window, Object* object) { bindings().bind(window, object); }

void unbind_object(HWND window) { bindings().unbind(window); }

Object* bound_object(HWND window) { return bindings().find(window); }

}  // namespace forms::detail
