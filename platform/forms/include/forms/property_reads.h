// GetPropA for code that reads the same properties message after message: a
// value is taken again from an earlier read for as long as no window property
// anywhere has changed since, which our Win32 layer tells by the count in
// <win32_property_generation.h>. So each read gives exactly what GetPropA
// gives at that moment. The system's own Win32 counts nothing: there, every
// read is a GetPropA.
#pragma once

#include <windows.h>

#include <cstddef>

#ifndef _WIN32
#include <win32_property_generation.h>

#include <array>
#include <cstdint>
#include <utility>
#endif

namespace forms {

#ifdef _WIN32

template <size_t Sets>
class PropertyReads {
 public:
  HANDLE get(HWND window, const char* name) { return GetPropA(window, name); }
};

#else

// Sets of two reads each, found by window and by where the name is: a name
// must stay where it is and keep its spelling (a literal), as another name
// read later at the same address would be taken for it.
template <size_t Sets>
class PropertyReads {
  static_assert(Sets > 0 && (Sets & (Sets - 1)) == 0, "a power of two");

 public:
  HANDLE get(HWND window, const char* name) {
    const ULONGLONG now = Win32PropertyGeneration();
    Read* set = &reads_[2 * set_of(window, name)];
    if (set[0].is(now, window, name)) return set[0].value;
    // The latest of the two comes first, so two reads that meet in a set both stay.
    if (set[1].is(now, window, name)) {
      std::swap(set[0], set[1]);
      return set[0].value;
    }
    set[1] = set[0];
    set[0] = Read{now, window, name, GetPropA(window, name)};
    return set[0].value;
  }

 private:
  struct Read {
    ULONGLONG generation = 0;  // the count never stands at 0
    HWND window = nullptr;
    const char* name = nullptr;
    HANDLE value = nullptr;

    bool is(ULONGLONG now, HWND w, const char* n) const { return generation == now && window == w && name == n; }
  };

  static size_t set_of(HWND window, const char* name) {
    const uintptr_t key = reinterpret_cast<uintptr_t>(window) ^ reinterpret_cast<uintptr_t>(name);
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (Sets - 1);
  }

  std::array<Read, 2 * Sets> reads_{};
};

#endif

}  // namespace forms
