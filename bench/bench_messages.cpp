// The window manager's hot paths, each beside the plain C++ it costs a
// multiple of: property lookup beside an unordered_map, sending beside an
// indirect call, the posted-message round trip beside a deque; walking and
// keeping many windows; hit testing down nested children.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "baseline.h"
#include "win32_host.h"

namespace {

constexpr int kCalls = 1000;
constexpr const char* kStateProperty = "Bench.State";

WNDPROC base_proc = nullptr;

LRESULT CALLBACK counting_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_USER) return static_cast<LRESULT>(wparam + 1);
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

// A subclass as a control library writes one: its state in a property, the
// procedure it replaced kept where no other code can overwrite it.
LRESULT CALLBACK subclass_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto step = reinterpret_cast<WPARAM>(GetPropA(hwnd, kStateProperty));
  return CallWindowProcA(base_proc, hwnd, message, wparam + step - 1, lparam);
}

// A plain program's clock unless the benchmark needs time to stand still.
void boot(bool virtual_clock = false) {
  Win32HostReset();
  Win32HostBootOptions options{};
  options.virtual_clock = virtual_clock;
  Win32HostBoot(&options);
  WNDCLASSA wc{};
  wc.lpfnWndProc = counting_proc;
  wc.lpszClassName = "Bench";
  RegisterClassA(&wc);
}

HWND make(DWORD style, int x, int y, int w, int h, HWND parent) {
  return CreateWindowExA(0, "Bench", "", style | WS_VISIBLE, x, y, w, h, parent, nullptr, nullptr, nullptr);
}

// The procedure, called where the compiler cannot see which one it is.
WNDPROC opaque(WNDPROC proc) {
  benchmark::DoNotOptimize(proc);
  return proc;
}

// GetPropA on a window with state.range(0) properties beside the same
// lookups in an unordered_map, each name asked for in turn; `spelled` gives
// the C string GetPropA is handed for each of them, as often as it likes.
void compare_property_lookups(benchmark::State& state,
                              const std::function<std::vector<const char*>(const std::vector<std::string>&)>& spelled) {
  boot();
  HWND w = make(WS_POPUP, 0, 0, 10, 10, nullptr);
  std::vector<std::string> names;
  std::unordered_map<std::string, HANDLE> map;
  for (int i = 0; i < state.range(0); ++i) {
    names.push_back("Property." + std::to_string(i));
    SetPropA(w, names.back().c_str(), reinterpret_cast<HANDLE>(static_cast<uintptr_t>(i + 1)));
    map.emplace(names.back(), reinterpret_cast<HANDLE>(static_cast<uintptr_t>(i + 1)));
  }
  const std::vector<const char*> asked = spelled(names);
  size_t i = 0, j = 0;
  HANDLE h = nullptr;
  bench::compare(
      state, kCalls,
      [&] {
        h = GetPropA(w, asked[i]);
        benchmark::DoNotOptimize(h);
        if (++i == asked.size()) i = 0;
      },
      [&] {
        h = map.find(names[j])->second;
        benchmark::DoNotOptimize(h);
        if (++j == names.size()) j = 0;
      });
}

void BM_GetPropA(benchmark::State& state) {
  compare_property_lookups(state, [](const std::vector<std::string>& names) {
    std::vector<const char*> asked;
    for (const std::string& name : names) asked.push_back(name.c_str());
    return asked;
  });
}
BENCHMARK(BM_GetPropA)->Arg(4)->Arg(64)->Arg(4096)->UseManualTime();

// The same lookups with each name read from a copy of its own at a new
// address, as a program builds its names, so that the atoms remembered by
// the name's address never serve.
void BM_GetPropAMissingTheCache(benchmark::State& state) {
  constexpr size_t kCopiesAtLeast = 1024;
  std::vector<std::array<char, 32>> copies;
  compare_property_lookups(state, [&](const std::vector<std::string>& names) {
    copies.resize(std::max(names.size(), kCopiesAtLeast));
    std::vector<const char*> asked;
    for (size_t i = 0; i < copies.size(); ++i) {
      names[i % names.size()].copy(copies[i].data(), copies[i].size() - 1);
      asked.push_back(copies[i].data());
    }
    return asked;
  });
}
BENCHMARK(BM_GetPropAMissingTheCache)->Arg(4)->Arg(64)->Arg(4096)->UseManualTime();

void BM_SendMessageA(benchmark::State& state) {
  boot();
  HWND w = make(WS_POPUP, 0, 0, 100, 100, nullptr);
  const WNDPROC proc = opaque(counting_proc);
  WPARAM n = 0;
  bench::compare(
      state, kCalls, [&] { n = static_cast<WPARAM>(SendMessageA(w, WM_USER, n, 0)); },
      [&] { n = static_cast<WPARAM>(proc(w, WM_USER, n, 0)); });
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_SendMessageA)->UseManualTime();

// What the subclass does, in plain C++: a call, a lookup, a call.
std::unordered_map<std::string, HANDLE> baseline_properties;
WNDPROC baseline_base = nullptr;

LRESULT CALLBACK baseline_subclass(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  static const std::string name = kStateProperty;
  const auto step = reinterpret_cast<WPARAM>(baseline_properties.find(name)->second);
  return baseline_base(hwnd, message, wparam + step - 1, lparam);
}

void BM_SendMessageThroughSubclass(benchmark::State& state) {
  boot();
  HWND w = make(WS_POPUP, 0, 0, 100, 100, nullptr);
  for (int i = 0; i < 3; ++i) SetPropA(w, ("Other." + std::to_string(i)).c_str(), w);
  SetPropA(w, kStateProperty, reinterpret_cast<HANDLE>(1));
  base_proc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass_proc)));
  for (int i = 0; i < 3; ++i) baseline_properties.emplace("Other." + std::to_string(i), w);
  baseline_properties.emplace(kStateProperty, reinterpret_cast<HANDLE>(1));
  baseline_base = opaque(counting_proc);
  const WNDPROC proc = opaque(baseline_subclass);
  WPARAM n = 0;
  bench::compare(
      state, kCalls, [&] { n = static_cast<WPARAM>(SendMessageA(w, WM_USER, n, 0)); },
      [&] { n = static_cast<WPARAM>(proc(w, WM_USER, n, 0)); });
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_SendMessageThroughSubclass)->UseManualTime();

void BM_PostPeekDispatch(benchmark::State& state) {
  boot();
  HWND w = make(WS_POPUP, 0, 0, 100, 100, nullptr);
  MSG msg{};
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  const WNDPROC proc = opaque(counting_proc);
  std::deque<MSG> queue;
  WPARAM n = 0;
  bench::compare(
      state, kCalls,
      [&] {
        PostMessageA(w, WM_USER, n, 0);
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) n = static_cast<WPARAM>(DispatchMessageA(&msg));
      },
      [&] {
        queue.push_back(MSG{w, WM_USER, n, 0, 0, {}});
        msg = queue.front();
        queue.pop_front();
        n = static_cast<WPARAM>(proc(msg.hwnd, msg.message, msg.wParam, msg.lParam));
      });
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_PostPeekDispatch)->UseManualTime();

// A form of `count` children in rows, none of them painted yet.
HWND make_form_of(int count) {
  HWND form = make(WS_POPUP, 0, 0, 1000, 700, nullptr);
  for (int i = 0; i < count; ++i) make(WS_CHILD, (i % 100) * 10, (i / 100) % 70 * 10, 12, 12, form);
  return form;
}

// What else the program does with the heap, between the calls measured: 0
// nothing; 1 small blocks allocated and freed, with the heap given back to
// the system whenever 64 KiB lie free at its top; 2 the same with every block
// of 64 KiB or more mapped on its own. The allocator's settings are restored
// to their defaults afterwards.
class OtherAllocations {
 public:
  explicit OtherAllocations(int pattern) : pattern_(pattern) {
    if (pattern_ >= 1) mallopt(M_TRIM_THRESHOLD, kTrimAndMapFrom);
    if (pattern_ >= 2) mallopt(M_MMAP_THRESHOLD, kTrimAndMapFrom);
  }
  ~OtherAllocations() {
    mallopt(M_TRIM_THRESHOLD, kDefaultTrimAndMapFrom);
    mallopt(M_MMAP_THRESHOLD, kDefaultTrimAndMapFrom);
  }
  void between_calls() {
    if (pattern_ == 0) return;
    kept_[step_ % kept_.size()].assign(16 + (step_ * 7919) % 4096, 1);
    ++step_;
    benchmark::DoNotOptimize(kept_.data());
  }

 private:
  static constexpr int kTrimAndMapFrom = 64 * 1024, kDefaultTrimAndMapFrom = 128 * 1024;
  int pattern_;
  size_t step_ = 0;
  std::array<std::vector<char>, 7> kept_;
};

BOOL CALLBACK count_window(HWND, LPARAM counter) {
  ++*reinterpret_cast<int*>(counter);
  return TRUE;
}

// EnumChildWindows over 10,000 children beside the same over 1,000: ratio
// (the goal) is the cost per call, 10 would be exactly linear, whatever else
// the program does with the heap (the argument).
void BM_EnumChildWindows(benchmark::State& state) {
  boot();
  HWND large = make_form_of(10000), small = make_form_of(1000);
  OtherAllocations others(static_cast<int>(state.range(0)));
  int counted = 0;
  bench::Fastest over_large, over_small;
  for (auto _ : state) {
    others.between_calls();
    const double l = bench::seconds_of([&] { EnumChildWindows(large, count_window, reinterpret_cast<LPARAM>(&counted)); });
    others.between_calls();
    over_small.add(bench::seconds_of([&] { EnumChildWindows(small, count_window, reinterpret_cast<LPARAM>(&counted)); }));
    over_large.add(l);
    state.SetIterationTime(l);
  }
  bench::report(state, "", over_large, over_small, 1);
  benchmark::DoNotOptimize(counted);
}
BENCHMARK(BM_EnumChildWindows)->Arg(0)->Arg(1)->Arg(2)->UseManualTime();

size_t heap_in_use() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// What a form with `count` child windows costs in this layer per window: each
// child has a caption and two properties, as the forms run time gives it, and
// the form has been painted once.
void BM_MemoryPerChildWindow(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  double bytes = 0;
  for (auto _ : state) {
    boot();
    const size_t before = heap_in_use();
    HWND form = make(WS_POPUP, 0, 0, 1000, 700, nullptr);
    for (int i = 0; i < count; ++i) {
      HWND child = make(WS_CHILD | WS_BORDER, (i % 100) * 10, (i / 100) % 70 * 10, 12, 12, form);
      SetWindowTextA(child, ("Control" + std::to_string(i)).c_str());
      SetPropA(child, "Bench.Object", child);
      SetPropA(child, "Bench.Index", reinterpret_cast<HANDLE>(static_cast<uintptr_t>(i + 1)));
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    bytes = static_cast<double>(heap_in_use() - before) / count;
    DestroyWindow(form);
  }
  state.counters["bytes_per_window"] = bytes;
}
BENCHMARK(BM_MemoryPerChildWindow)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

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

void BM_ClickThroughTheQueue(benchmark::State& state) {
  boot(true);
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
