// The window manager's hot paths: sending a message through a subclass
// chain, hit testing down nested children, and property lookup.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <string>
#include <vector>

#include "win32_host.h"

namespace {

WNDPROC base_proc = nullptr;

LRESULT CALLBACK counting_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_USER) return static_cast<LRESULT>(wparam + 1);
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK subclass_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcA(base_proc, hwnd, message, wparam, lparam);
}

void boot() {
  Win32HostReset();
  Win32HostBootOptions options{};
  options.virtual_clock = TRUE;
  Win32HostBoot(&options);
  WNDCLASSA wc{};
  wc.lpfnWndProc = counting_proc;
  wc.lpszClassName = "Bench";
  RegisterClassA(&wc);
}

HWND make(DWORD style, int x, int y, int w, int h, HWND parent) {
  return CreateWindowExA(0, "Bench", "", style | WS_VISIBLE, x, y, w, h, parent, nullptr, nullptr, nullptr);
}

void BM_SendMessageThroughSubclass(benchmark::State& state) {
  boot();
  HWND w = make(WS_POPUP, 0, 0, 100, 100, nullptr);
  base_proc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass_proc)));
  WPARAM n = 0;
  for (auto _ : state) n = static_cast<WPARAM>(SendMessageA(w, WM_USER, n, 0));
  benchmark::DoNotOptimize(n);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendMessageThroughSubclass);

// A form with `depth` levels of nested children, each level with a row of
// siblings; the point lies in the deepest child.
void BM_WindowFromPointNested(benchmark::State& state) {
  boot();
  const int depth = static_cast<int>(state.range(0));
  HWND parent = make(WS_POPUP, 0, 0, 1000, 700, nullptr);
  for (int level = 0; level < depth; ++level) {
    for (int i = 1; i < 8; ++i) make(WS_CHILD | WS_BORDER, 600 + i * 5, 0, 4, 4, parent);
    parent = make(WS_CHILD | WS_BORDER, 5, 5, 500 - level * 10, 500 - level * 10, parent);
  }
  RECT deepest;
  GetWindowRect(parent, &deepest);
  POINT pt{(deepest.left + deepest.right) / 2, (deepest.top + deepest.bottom) / 2};
  HWND found = nullptr;
  for (auto _ : state) found = WindowFromPoint(pt);
  benchmark::DoNotOptimize(found);
  if (found != parent) state.SkipWithError("the deepest child was not found");
}
BENCHMARK(BM_WindowFromPointNested)->Arg(2)->Arg(8)->Arg(32);

void BM_GetPropAmongMany(benchmark::State& state) {
  boot();
  HWND w = make(WS_POPUP, 0, 0, 10, 10, nullptr);
  std::vector<std::string> names;
  for (int i = 0; i < state.range(0); ++i) names.push_back("Property." + std::to_string(i));
  for (size_t i = 0; i < names.size(); ++i) SetPropA(w, names[i].c_str(), reinterpret_cast<HANDLE>(i + 1));
  size_t i = 0;
  HANDLE h = nullptr;
  for (auto _ : state) {
    h = GetPropA(w, names[i].c_str());
    if (++i == names.size()) i = 0;
  }
  benchmark::DoNotOptimize(h);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetPropAmongMany)->Arg(4)->Arg(64)->Arg(4096);

void BM_ClickThroughTheQueue(benchmark::State& state) {
  boot();
  HWND form = make(WS_POPUP, 0, 0, 400, 400, nullptr);
  make(WS_CHILD, 10, 10, 200, 200, form);
  INPUT in[2]{};
  for (INPUT& i : in) {
    i.type = INPUT_MOUSE;
    i.mi.dx = 50 * 65536 / 1024 + 1;
    i.mi.dy = 50 * 65536 / 768 + 1;
  }
  in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  MSG msg;
  for (auto _ : state) {
    SendInput(2, in, sizeof(INPUT));
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Win32HostAdvanceClock(1000);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClickThroughTheQueue);

}  // namespace
