// FillRect of a window-sized rectangle in a program of its own, so that the
// benchmarks can run it built twice with its code placed 16 bytes apart.
// Prints the fastest of its rounds in nanoseconds per call.
#include <cstdio>

#include "baseline.h"
#include "win32_host.h"
#include "windows.h"

int main() {
  Win32HostBootOptions options{};
  options.backend = WIN32_HOST_HEADLESS;
  Win32HostBoot(&options);
  HDC dc = GetDC(nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
  const RECT r{37, 41, 137, 71};
  bench::Fastest fastest;
  constexpr int kCalls = 64;
  for (int round = 0; round < 2000; ++round)
    fastest.add(bench::seconds_of([&] {
      for (int i = 0; i < kCalls; ++i) FillRect(dc, &r, brush);
    }));
  std::printf("%.3f\n", fastest.seconds() * 1e9 / kCalls);
  DeleteObject(brush);
  ReleaseDC(nullptr, dc);
  return 0;
}
