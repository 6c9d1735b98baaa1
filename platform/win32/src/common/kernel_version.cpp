// The OS version GetVersionExA reports, and the module handle of the program.
#include <cstring>
#include <unistd.h>

#include "common/last_error.h"
#include "common/platform.h"

namespace {

// The defaults hold until Win32HostSetVersion replaces all four values together.
struct Version {
  DWORD platform = VER_PLATFORM_WIN32_NT;
  DWORD major = 10;
  DWORD minor = 0;
  DWORD build = 19045;
};
Version reported;

// A value that stands for the program's own module; never dereferenced.
constexpr uintptr_t kProgramModule = 0x00400000;

}  // namespace

void Win32HostSetVersion(DWORD platform_id, DWORD major, DWORD minor, DWORD build) {
  reported = {platform_id, major, minor, build};
}

BOOL WINAPI GetVersionExA(LPOSVERSIONINFOA info) {
  // The caller must fill in dwOSVersionInfoSize first; it tells which of the two structures was
  // passed, and another value fails before anything is written.
  if (!info || (info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA) &&
                info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEXA))) {
    w32::set_last_error(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  info->dwMajorVersion = reported.major;
  info->dwMinorVersion = reported.minor;
  // Outside NT the build field also carries the version in its high word: 4, 10 and 1998 pack to
  // 0x040A07CE. NT gets the plain build number.
  info->dwBuildNumber = reported.platform == VER_PLATFORM_WIN32_WINDOWS
                            ? (reported.major << 24) | (reported.minor << 16) | (reported.build & 0xFFFF)
                            : reported.build;
  info->dwPlatformId = reported.platform;
  std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
  if (info->dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXA)) {
    // The extended structure starts with the same fields as the basic one, so the cast only adds
    // the tail. The size check above keeps these writes inside the caller's memory.
    auto* ex = reinterpret_cast<LPOSVERSIONINFOEXA>(info);
    ex->wServicePackMajor = ex->wServicePackMinor = ex->wSuiteMask = 0;
    ex->wProductType = 1;  // VER_NT_WORKSTATION
    ex->wReserved = 0;
  }
  return TRUE;
}

// Low word major and minor, high word the build, with bit 31 set outside NT.
DWORD WINAPI GetVersion(void) {
  // For 10.0 build 19045 on NT the low word is 0x000A and the result 0x4A65000A; masking the build
  // to 15 bits keeps bit 31 clear.
  DWORD low = reported.major | (reported.minor << 8);
  if (reported.platform == VER_PLATFORM_WIN32_NT) return low | ((reported.build & 0x7FFF) << 16);
  return low | 0x80000000u;
}

HMODULE WINAPI GetModuleHandleA(LPCSTR name) {
  if (name) {
    w32::set_last_error(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return reinterpret_cast<HMODULE>(kProgramModule);
}

DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  // A null module means the program itself, as does the handle from GetModuleHandleA.
  if (!buffer || size == 0 || (module && module != reinterpret_cast<HMODULE>(kProgramModule))) return 0;
  char path[4096];
  // readlink adds no terminator and returns the number of bytes it stored.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n < 0) return 0;
  // One byte stays reserved for the terminator: a 25-character path with size 10 copies 9
  // characters, returns 9 and sets ERROR_INSUFFICIENT_BUFFER.
  DWORD copied = static_cast<DWORD>(n) < size ? static_cast<DWORD>(n) : size - 1;
  std::memcpy(buffer, path, copied);
  buffer[copied] = '\0';
  if (copied < static_cast<DWORD>(n)) w32::set_last_error(ERROR_INSUFFICIENT_BUFFER);
  return copied;
}
