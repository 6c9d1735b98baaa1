/*
 * Stores window classes in two maps keyed by atom, one for the application and one for the system.
 * Both register calls end in register_class, which checks the fields, turns the name into an atom
 * and files a new WindowClass in the map that registering_system selects at that moment. Lookups
 * go from name to atom to class and try the application's map first, so an application class hides
 * a system class of the same name. Each class counts its windows, and UnregisterClassA refuses
 * while that count is above zero.
 */
#include "user/classes.h"

#include <memory>
#include <unordered_map>

#include "common/last_error.h"
#include "common/platform.h"
#include "user/atoms.h"

namespace w32::classes {
namespace {

using ClassMap = std::unordered_map<ATOM, std::unique_ptr<WindowClass>>;
// The maps own the classes through unique_ptr, so a WindowClass pointer kept by a window stays
// valid when a map grows.
ClassMap application_classes;
ClassMap system_classes;
bool registering_system = false;

WindowClass* in(ClassMap& map, ATOM atom) {
  auto found = map.find(atom);
  return found == map.end() ? nullptr : found->second.get();
}

ATOM register_class(const WNDCLASSEXA& wc) {
  ensure_booted();
  // Negative sizes must be turned away here, because they are later cast to size_t to size the
  // extra bytes. 40960 itself is accepted.
  if (!wc.lpszClassName || !wc.lpfnWndProc || wc.cbClsExtra < 0 || wc.cbWndExtra < 0 || wc.cbClsExtra > 40960 ||
      wc.cbWndExtra > 40960) {
    set_last_error(ERROR_INVALID_PARAMETER);
    return 0;
  }
  ATOM atom = atoms::add(wc.lpszClassName);
  if (!atom) {
    set_last_error(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Duplicates are looked for in the chosen map alone, so an application may register a name the
  // system already uses.
  ClassMap& map = registering_system ? system_classes : application_classes;
  if (in(map, atom)) {
    set_last_error(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  auto cls = std::make_unique<WindowClass>();
  cls->atom = atom;
  // A name passed as an atom is a small number in a pointer, not readable text, so the text comes
  // from the atom table.
  cls->name = IS_INTRESOURCE(wc.lpszClassName) ? atoms::name_of(atom) : wc.lpszClassName;
  cls->style = wc.style;
  cls->proc = wc.lpfnWndProc;
  cls->class_extra_bytes = wc.cbClsExtra;
  cls->window_extra_bytes = wc.cbWndExtra;
  cls->instance = wc.hInstance;
  cls->icon = wc.hIcon;
  cls->small_icon = wc.hIconSm;
  cls->cursor = wc.hCursor;
  cls->background = wc.hbrBackground;
  if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) cls->menu_name = wc.lpszMenuName;
  cls->extra.assign(static_cast<size_t>(wc.cbClsExtra), 0);
  map.emplace(atom, std::move(cls));
  return atom;
}

// The two names point into the class's own strings, so they last no longer than the class. cbSize
// is left alone.
void fill(const WindowClass& cls, WNDCLASSEXA& wc) {
  wc.style = cls.style;
  wc.lpfnWndProc = cls.proc;
  wc.cbClsExtra = cls.class_extra_bytes;
  wc.cbWndExtra = cls.window_extra_bytes;
  wc.hInstance = cls.instance;
  wc.hIcon = cls.icon;
  wc.hCursor = cls.cursor;
  wc.hbrBackground = cls.background;
  wc.lpszMenuName = cls.menu_name.empty() ? nullptr : cls.menu_name.c_str();
  wc.lpszClassName = cls.name.c_str();
  wc.hIconSm = cls.small_icon;
}

// WNDCLASSA and WNDCLASSEXA share these fields.
template <class From, class To>
void copy_shared_fields(const From& from, To& to) {
  // Pointers are copied, not the text behind them. cbSize and hIconSm exist in WNDCLASSEXA alone,
  // so RegisterClassA starts from a zeroed structure and sets the size itself.
  to.style = from.style;
  to.lpfnWndProc = from.lpfnWndProc;
  to.cbClsExtra = from.cbClsExtra;
  to.cbWndExtra = from.cbWndExtra;
  to.hInstance = from.hInstance;
  to.hIcon = from.hIcon;
  to.hCursor = from.hCursor;
  to.hbrBackground = from.hbrBackground;
  to.lpszMenuName = from.lpszMenuName;
  to.lpszClassName = from.lpszClassName;
}

}  // namespace

WindowClass* find(LPCSTR name_or_atom) {
  if (!name_or_atom) return nullptr;
  ATOM atom = atoms::find(name_or_atom);
  if (!atom) return nullptr;
  if (WindowClass* cls = in(application_classes, atom)) return cls;
  return in(system_classes, atom);
}

int application_class_count() { return static_cast<int>(application_classes.size()); }

void set_registering_system_classes(bool on) { registering_system = on; }

// The lookup covers both maps, so a system class of that name also prevents the registration.
void register_once(const WNDCLASSA& wc) {
  WNDCLASSA existing;
  if (!GetClassInfoA(nullptr, wc.lpszClassName, &existing)) RegisterClassA(&wc);
}

void reset() {
  // Frees the classes whatever their window counts, so pointers obtained from find dangle
  // afterwards.
  application_classes.clear();
  system_classes.clear();
  registering_system = false;
}

}  // namespace w32::classes

using namespace w32;

ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
  if (!wc) return 0;
  WNDCLASSEXA ex{};
  ex.cbSize = sizeof ex;
  classes::copy_shared_fields(*wc, ex);
  return classes::register_class(ex);
}

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc) {
  if (!wc || wc->cbSize != sizeof(WNDCLASSEXA)) {
    set_last_error(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return classes::register_class(*wc);
}

BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE) {
  ensure_booted();
  ATOM atom = name ? atoms::find(name) : 0;
  // System classes are not searched, so naming one fails as if it did not exist.
  auto found = atom ? classes::application_classes.find(atom) : classes::application_classes.end();
  if (found == classes::application_classes.end()) {
    set_last_error(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // CreateWindowExA raises this count and destruction lowers it; erasing earlier would leave
  // windows pointing at a freed class.
  if (found->second->windows > 0) {
    set_last_error(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  classes::application_classes.erase(found);
  return TRUE;
}

BOOL WINAPI GetClassInfoExA(HINSTANCE, LPCSTR name, LPWNDCLASSEXA wc) {
  ensure_booted();
  WindowClass* cls = classes::find(name);
  if (!cls || !wc) {
    set_last_error(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  classes::fill(*cls, *wc);
  // The atom serves as the true value: register_class never files a class under atom 0.
  return cls->atom;
}

BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR name, LPWNDCLASSA wc) {
  WNDCLASSEXA ex{};
  if (!wc || !GetClassInfoExA(instance, name, &ex)) return FALSE;
  classes::copy_shared_fields(ex, *wc);
  return TRUE;
}
