/*
 * Stores handles on windows under atoms and keeps two figures beside them: a count of live
 * properties and a generation number that moves when stored properties change. Setting a property
 * adds its name as an atom, whereas reading and removing only look the name up and stop early when
 * that yields no atom.
 */
#include "user/props.h"

#include "common/last_error.h"
#include "user/atoms.h"
#include "user/window_table.h"
#include "win32_property_generation.h"

ULONGLONG win32_property_generation = 1;

namespace w32::props {
namespace {
int live = 0;

void changed() { ++win32_property_generation; }
}  // namespace

int live_count() { return live; }

void remove_all(Window& window) {
  changed();
  // The size has to be read before clear() empties the table, or live would keep counting
  // properties that are gone.
  live -= static_cast<int>(window.props.size());
  window.props.clear();
}

void reset() {
  changed();
  live = 0;
}

}  // namespace w32::props

using namespace w32;

BOOL WINAPI SetPropA(HWND hwnd, LPCSTR name, HANDLE data) {
  Window* w = window_from_handle(hwnd);
  if (!w || w->destroyed) {
    set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  ATOM atom = name ? atoms::add(name) : 0;
  if (!atom) {
    set_last_error(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Storing the value a property already holds changes nothing a read can see.
  if (const HANDLE* held = w->props.find(atom); held && *held == data) return TRUE;
  props::changed();
  // Only a new atom raises live; replacing the handle under an existing one moves the generation
  // alone.
  if (w->props.set(atom, data)) ++props::live;
  return TRUE;
}

HANDLE WINAPI GetPropA(HWND hwnd, LPCSTR name) {
  Window* w = window_from_handle(hwnd);
  ATOM atom = w && name ? atoms::find(name) : 0;
  if (!atom) return nullptr;
  HANDLE* found = w->props.find(atom);
  return found ? *found : nullptr;
}

HANDLE WINAPI RemovePropA(HWND hwnd, LPCSTR name) {
  Window* w = window_from_handle(hwnd);
  ATOM atom = w && name ? atoms::find(name) : 0;
  if (!atom) return nullptr;
  HANDLE data = nullptr;
  if (!w->props.remove(atom, &data)) return nullptr;
  props::changed();
  --props::live;
  return data;
}
