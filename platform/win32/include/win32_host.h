// What our Win32 layer offers beyond Win32 itself: booting the virtual screen,
// the clock, the OS version that GetVersionExA reports, counters of live
// objects, screen capture and a full reset. Only the launcher and the tests use
// these; the system itself never does.
#ifndef BRISQUEL_WIN32_HOST_H
#define BRISQUEL_WIN32_HOST_H

#include "windows.h"

enum Win32HostBackend { WIN32_HOST_HEADLESS = 0, WIN32_HOST_SDL = 1 };
// The largest integer zoom at which the SDL window fits the desktop.
enum { WIN32_HOST_SCALE_AUTO = -1 };

typedef struct Win32HostBootOptions {
  int width;    // screen size in pixels; 0 takes the default 1024x768
  int height;
  int backend;  // a Win32HostBackend
  int scale;    // integer zoom of the SDL window, 1 to 8 or WIN32_HOST_SCALE_AUTO; 0 shows pixels 1:1
  BOOL virtual_clock;  // time moves only through Win32HostAdvanceClock
} Win32HostBootOptions;

// Boots the layer with these options. Without a call, the first use of any
// API boots it at 1024x768 with the real clock: in an SDL window at the
// largest zoom that fits when there is a display (DISPLAY or WAYLAND_DISPLAY
// is set), headless otherwise, unless the environment variable WIN32_SCREEN
// says otherwise ("sdl", "headless", "sdl:1280x800", "sdl:1024x768x2" for
// scale 2, "sdl:1024x768xauto"). The window's title is the program's main
// window's. Returns FALSE when already booted; a
// backend that cannot start falls back to headless with a message on standard
// error.
BOOL Win32HostBoot(const Win32HostBootOptions* options);
// The zoom the window shows the screen at now: each screen pixel is a square
// of that many window pixels, and the mouse maps back to the pixel under it.
// 1 headless.
int Win32HostScreenScale(void);
// Destroys every window, class, timer, queued message and GDI object and shuts
// the backend down; the next call boots afresh.
void Win32HostReset(void);

// The clock behind GetTickCount, message times and timers.
void Win32HostAdvanceClock(DWORD milliseconds);

// The version GetVersionExA reports; the default is a modern NT (10.0.19045).
void Win32HostSetVersion(DWORD platform_id, DWORD major, DWORD minor, DWORD build);

// Live objects, so tests can prove nothing leaks.
enum Win32HostCounter {
  WIN32_COUNT_WINDOWS,
  WIN32_COUNT_CLASSES,
  WIN32_COUNT_PROPERTIES,
  WIN32_COUNT_TIMERS,
  WIN32_COUNT_DCS,          // DCs from GetDC/GetWindowDC/BeginPaint/CreateCompatibleDC not yet released
  WIN32_COUNT_PENS,
  WIN32_COUNT_BRUSHES,
  WIN32_COUNT_BITMAPS,
  WIN32_COUNT_FONTS,
  WIN32_COUNT_REGIONS,
  WIN32_COUNT_GDI_OBJECTS,  // pens, brushes, bitmaps, fonts and regions together
};
int Win32HostCount(int counter);

// The screen's pixels as they are now: 0x00RRGGBB, width by height, row after
// row; valid until the next call.
const DWORD* Win32HostScreenPixels(int* width, int* height);
BOOL Win32HostSaveScreenPng(const char* path);

// Lets the backend take in what the person did (SDL events) and show what
// changed. The message functions call it themselves; a loop that does not
// take messages can call it to keep the window alive.
void Win32HostPump(void);
// TRUE once the person has closed the SDL window.
BOOL Win32HostQuitRequested(void);

#endif
