// Painting: a form with forty children invalidated and painted, a visible
// region among many overlapping siblings, and a window dragged across others.
#include <benchmark/benchmark.h>

#include "user/visible_region.h"
#include "user/window.h"
#include "win32_host.h"
#include "windows.h"

namespace {

constexpr int kChildren = 40;

void boot() {
  Win32HostReset();
  Win32HostBootOptions options{};
  options.backend = WIN32_HOST_HEADLESS;
  options.virtual_clock = TRUE;
  Win32HostBoot(&options);
  WNDCLASSA cls{};
  cls.lpfnWndProc = DefWindowProcA;
  cls.lpszClassName = "BenchPaint";
  cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  RegisterClassA(&cls);
}

void pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// A captioned form at (50, 50) with a grid of bordered, partly overlapping children.
HWND make_form(DWORD clip_children) {
  HWND form = CreateWindowExA(0, "BenchPaint", "Form", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | clip_children,
                              50, 50, 640, 480, nullptr, nullptr, nullptr, nullptr);
  for (int i = 0; i < kChildren; ++i) {
    const int x = 10 + (i % 8) * 75, y = 10 + (i / 8) * 85;
    CreateWindowExA(i % 2 ? WS_EX_CLIENTEDGE : 0, "BenchPaint", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS,
                    x, y, 90, 95, form, nullptr, nullptr, nullptr);
  }
  pump();
  return form;
}

void BM_InvalidateAndPaintForm(benchmark::State& state) {
  boot();
  HWND form = make_form(state.range(0) ? WS_CLIPCHILDREN : 0);
  for (auto _ : state) {
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    pump();
  }
  state.SetItemsProcessed(state.iterations() * (kChildren + 1));
}
BENCHMARK(BM_InvalidateAndPaintForm)->Arg(0)->Arg(1);

void BM_VisibleRegionAmongSiblings(benchmark::State& state) {
  boot();
  HWND form = make_form(WS_CLIPCHILDREN);
  const w32::Window* last = w32::window_from_handle(GetWindow(GetWindow(form, GW_CHILD), GW_HWNDLAST));
  for (auto _ : state) benchmark::DoNotOptimize(w32::paint::visible_region(*last, w32::paint::Area::client));
}
BENCHMARK(BM_VisibleRegionAmongSiblings);

void BM_DragFormAcrossWindows(benchmark::State& state) {
  boot();
  for (int i = 0; i < 20; ++i)
    CreateWindowExA(0, "BenchPaint", "", WS_POPUP | WS_VISIBLE | WS_BORDER, (i % 5) * 200, (i / 5) * 180, 220, 200,
                    nullptr, nullptr, nullptr, nullptr);
  HWND form = make_form(WS_CLIPCHILDREN);
  int step = 0;
  for (auto _ : state) {
    const int x = (step * 7) % 400, y = (step * 3) % 300;
    ++step;
    SetWindowPos(form, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pump();
  }
}
BENCHMARK(BM_DragFormAcrossWindows);

}  // namespace
