// A plain Win32 program, written with the generic names and no setup call:
// the layer boots on first use, runs its message loop and ends on WM_QUIT.
#include <gtest/gtest.h>
#include <windows.h>

#include "win32_host.h"

namespace {

// Nothing resets either counter, so the exact check on created holds for one run of RunProgram per
// process.
int painted = 0;
int created = 0;

LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: ++created; return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // The BeginPaint and EndPaint pair validates the update region. Without it the window would
      // stay dirty and WM_PAINT would keep coming.
      BeginPaint(hwnd, &ps);
      ++painted;
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(7); return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

int RunProgram(HINSTANCE hInstance, int nCmdShow) {
  WNDCLASS wc = {};
  wc.lpfnWndProc = WndProc;
  wc.hInstance = hInstance;
  wc.hCursor = LoadCursor(NULL, IDC_ARROW);
  wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  wc.lpszClassName = TEXT("PlainWindow");
  // Setup failures return negative codes, which cannot be confused with the exit code 7 that the
  // test expects.
  if (!RegisterClass(&wc)) return -1;
  HWND hwnd = CreateWindow(TEXT("PlainWindow"), TEXT("Hello"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           400, 300, NULL, NULL, hInstance, NULL);
  if (!hwnd) return -2;
  ShowWindow(hwnd, nCmdShow);
  UpdateWindow(hwnd);
  // Queued before the loop starts, so the program ends by itself: DefWindowProc answers WM_CLOSE
  // by destroying the window, WM_DESTROY posts quit code 7, GetMessage returns 0, and 7 comes back
  // in msg.wParam.
  PostMessage(hwnd, WM_CLOSE, 0, 0);
  MSG msg;
  // Comparing with 0 also ends the loop on the error result -1, which a plain truth test would
  // take for a message.
  while (GetMessage(&msg, NULL, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return (int)msg.wParam;
}

TEST(PlainProgram, RunsWithoutSetupAndEndsOnQuit) {
  EXPECT_EQ(RunProgram(GetModuleHandle(NULL), SW_SHOWNORMAL), 7);
  EXPECT_EQ(created, 1);
  EXPECT_GE(painted, 1);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_WINDOWS), 0);
}

}  // namespace
