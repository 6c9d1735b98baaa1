// What a window tells of its class: the name and GetClassLongPtrA's fields.
#include <cstring>

#include "common/last_error.h"
#include "user/window_table.h"

using namespace w32;

namespace {

constexpr const char* kDesktopClassName = "#32769";

// Returns null both for a bad handle, which sets the last error, and for a window without a class,
// which leaves it alone.
WindowClass* class_of(HWND hwnd) {
  Window* w = window_from_handle(hwnd);
  if (!w) set_last_error(ERROR_INVALID_WINDOW_HANDLE);
  return w ? w->cls : nullptr;
}

// The whole value must fit: with 8 extra bytes, a 4-byte access may start at 4 but not at 5. The
// sign is tested before the cast, which would turn a negative index into a huge one.
bool extra_slot(const WindowClass& cls, int index, size_t size) {
  return index >= 0 && static_cast<size_t>(index) + size <= cls.extra.size();
}

ULONG_PTR read(WindowClass& cls, int index, size_t size) {
  if (extra_slot(cls, index, size)) {
    // Zeroed first, because a 4-byte read fills only part of it.
    ULONG_PTR value = 0;
    std::memcpy(&value, cls.extra.data() + index, size);
    return value;
  }
  switch (index) {
    case GCL_STYLE: return cls.style;
    case GCLP_WNDPROC: return reinterpret_cast<ULONG_PTR>(cls.proc);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(cls.cursor);
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(cls.background);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(cls.icon);
    case GCLP_HICONSM: return reinterpret_cast<ULONG_PTR>(cls.small_icon);
    case GCLP_HMODULE: return reinterpret_cast<ULONG_PTR>(cls.instance);
    // Points into the class's own string, so it is good only while the class stays registered.
    case GCLP_MENUNAME: return reinterpret_cast<ULONG_PTR>(cls.menu_name.empty() ? nullptr : cls.menu_name.c_str());
    case GCL_CBWNDEXTRA: return static_cast<ULONG_PTR>(cls.window_extra_bytes);
    case GCL_CBCLSEXTRA: return static_cast<ULONG_PTR>(cls.class_extra_bytes);
    case GCW_ATOM: return cls.atom;
  }
  set_last_error(ERROR_INVALID_INDEX);
  return 0;
}

template <class T>
ULONG_PTR exchange(T& field, T value) {
  ULONG_PTR old = (ULONG_PTR)field;
  field = value;
  return old;
}

ULONG_PTR write(WindowClass& cls, int index, size_t size, LONG_PTR value) {
  if (extra_slot(cls, index, size)) {
    ULONG_PTR old = 0;
    std::memcpy(&old, cls.extra.data() + index, size);
    // Copies just size bytes, so a 4-byte write leaves the neighbouring slot untouched.
    std::memcpy(cls.extra.data() + index, &value, size);
    return old;
  }
  // The byte counts, the menu name and the atom can be read but not set; they end in
  // ERROR_INVALID_INDEX.
  switch (index) {
    case GCL_STYLE: return exchange(cls.style, static_cast<UINT>(value));
    // Reaches only windows created later: CreateWindowExA copies the procedure into each window.
    case GCLP_WNDPROC: return exchange(cls.proc, reinterpret_cast<WNDPROC>(value));
    case GCLP_HCURSOR: return exchange(cls.cursor, reinterpret_cast<HCURSOR>(value));
    case GCLP_HBRBACKGROUND: return exchange(cls.background, reinterpret_cast<HBRUSH>(value));
    case GCLP_HICON: return exchange(cls.icon, reinterpret_cast<HICON>(value));
    case GCLP_HICONSM: return exchange(cls.small_icon, reinterpret_cast<HICON>(value));
    case GCLP_HMODULE: return exchange(cls.instance, reinterpret_cast<HINSTANCE>(value));
  }
  set_last_error(ERROR_INVALID_INDEX);
  return 0;
}

}  // namespace

int WINAPI GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
  Window* w = window_or_error(hwnd);
  if (!w) return 0;
  if (!buffer || size <= 0) return 0;
  const char* name = w->cls ? w->cls->name.c_str() : kDesktopClassName;
  int n = static_cast<int>(std::strlen(name));
  // Leaves room for the terminator: "Button" into 4 bytes gives "But" and returns 3.
  if (n > size - 1) n = size - 1;
  std::memcpy(buffer, name, static_cast<size_t>(n));
  buffer[n] = '\0';
  return n;
}

// A stored 0 returns the same as a failure, and success does not clear the last error, so a caller
// who must tell them apart clears it beforehand.
ULONG_PTR WINAPI GetClassLongPtrA(HWND hwnd, int index) {
  WindowClass* cls = class_of(hwnd);
  return cls ? read(*cls, index, sizeof(ULONG_PTR)) : 0;
}

ULONG_PTR WINAPI SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  WindowClass* cls = class_of(hwnd);
  return cls ? write(*cls, index, sizeof(LONG_PTR), value) : 0;
}

// The smaller size matters for extra bytes: a class with only 4 can be read here at index 0, while
// the 8 bytes of a 64-bit GetClassLongPtrA would not fit.
DWORD WINAPI GetClassLongA(HWND hwnd, int index) {
  WindowClass* cls = class_of(hwnd);
  return cls ? static_cast<DWORD>(read(*cls, index, sizeof(DWORD))) : 0;
}

DWORD WINAPI SetClassLongA(HWND hwnd, int index, LONG value) {
  WindowClass* cls = class_of(hwnd);
  return cls ? static_cast<DWORD>(write(*cls, index, sizeof(DWORD), value)) : 0;
}
