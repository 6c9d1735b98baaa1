/*
 * Asks the system for its platform and version on every call and answers with the host's -1 or 0.
 */
#include "winapi/os_version.h"

#include "winapi/host_bool.h"

namespace m_API {

BOOL OsSupportsLargeBrush() {
  OSVERSIONINFOA version{};
  // GetVersionExA needs the size filled in beforehand to accept the record.
  version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
  GetVersionExA(&version);
  const LONG major = static_cast<LONG>(version.dwMajorVersion);
  const LONG minor = static_cast<LONG>(version.dwMinorVersion);
  switch (version.dwPlatformId) {
    case VER_PLATFORM_WIN32_WINDOWS:
      // 4.0 gives 0 and 4.10 gives -1.
      return HostBool(major >= 4 && minor > 0);
    case VER_PLATFORM_WIN32_NT:
      return HostBool(major >= 4 && minor >= 0);
    default:
      return HostFalse;
  }
}

}  // namespace m_API
