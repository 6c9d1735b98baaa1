// A system library opened when first needed rather than linked, so that a
// program that never needs it does not load it at start. Its functions are
// called through a table with a member of each one's name and type:
//   #define FUNCTIONS(F) F(lib_open) F(lib_close)
//   struct Library { FUNCTIONS(W32_FUNCTION_MEMBER) };
#pragma once

#include <dlfcn.h>

#include <cstdio>

namespace w32 {

// The library, kept for the life of the process; nullptr, with the reason on
// standard error under the name what, when it cannot be opened.
inline void* open_shared_library(const char* file, const char* what) {
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle) std::fprintf(stderr, "win32: %s: %s\n", what, dlerror());
  return handle;
}

// Points function at the library's symbol name; false, with a word on standard
// error, when the library has none.
template <typename Function>
bool resolve_symbol(void* handle, const char* name, Function& function, const char* what) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (!function) std::fprintf(stderr, "win32: %s: the library has no %s\n", what, name);
  return function != nullptr;
}

}  // namespace w32

#define W32_FUNCTION_MEMBER(name) decltype(&::name) name = nullptr;
#define W32_FUNCTION_RESOLVE(name) complete &= ::w32::resolve_symbol(handle, #name, table.name, what);

// The Table of the library in file, opened once; nullptr when it cannot be
// opened or lacks one of the FUNCTIONS.
#define W32_OPEN_FUNCTION_TABLE(Table, FUNCTIONS, file, name)        \
  []() -> const Table* {                                             \
    const char* what = name;                                         \
    void* handle = ::w32::open_shared_library(file, what);           \
    if (!handle) return nullptr;                                     \
    static Table table;                                              \
    bool complete = true;                                            \
    FUNCTIONS(W32_FUNCTION_RESOLVE)                                  \
    return complete ? &table : nullptr;                              \
  }()
