/*
 * Boots the host headless at the given screen size, on a virtual clock rather than real time.
 */
#include "support/boot.h"

#include "win32_host.h"

namespace testing_support {

void boot_headless(int width, int height) {
  Win32HostBootOptions options{};
  options.width = width;
  options.height = height;
  options.backend = WIN32_HOST_HEADLESS;
  options.virtual_clock = TRUE;
  Win32HostBoot(&options);
}

}  // namespace testing_support
