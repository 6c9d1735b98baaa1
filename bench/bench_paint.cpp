// Painting: a form with forty children invalidated and painted, a visible
// region among many overlapping siblings, a window dragged across others, and
// children created, moved and destroyed among 10,000 siblings beside the same
// among 1,000.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "baseline.h"
#include "user/visible_region.h"
#include "user/window.h"
#include "win32_host.h"
#include "windows.h"

namespace {

constexpr int kChildren = 40;

void boot(int width = 0, int height = 0) {
  Win32HostReset();
  Win32HostBootOptions options{};
  options.backend = WIN32_HOST_HEADLESS;
  options.width = width;
  options.height = height;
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

// A form of `count` children in rows, two pixels apart, as a big form lays
// them out; the children that come and go are larger and overlap those
// around them.
struct CrowdedForm {
  static constexpr int kPitchX = 10, kPitchY = 8;
  HWND form = nullptr;
  int columns = 0, rows = 0;

  CrowdedForm(int count, int columns_wide, int x) : columns(columns_wide), rows(count / columns_wide) {
    form = CreateWindowExA(0, "BenchPaint", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, x, 0,
                           columns * kPitchX + 2, rows * kPitchY + 2, nullptr, nullptr, nullptr, nullptr);
    for (int i = 0; i < count; ++i) add(RECT{(i % columns) * kPitchX, (i / columns) * kPitchY, 8, 6});
  }
  HWND add(RECT place) const {
    return CreateWindowExA(0, "BenchPaint", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS, place.left,
                           place.top, place.right, place.bottom, form, nullptr, nullptr, nullptr);
  }
};

// One round of the work a form editor does to one form: children created
// beneath the others, moved to the top elsewhere, destroyed, and what that
// exposed painted; each step timed apart.
struct Steps {
  bench::Fastest create, move, destroy, paint;
};
constexpr int kChildrenPerRound = 16;

void churn(const CrowdedForm& crowd, const std::vector<POINT>& places, Steps& steps) {
  std::vector<HWND> made;
  steps.create.add(bench::seconds_of([&] {
    for (int i = 0; i < kChildrenPerRound; ++i) made.push_back(crowd.add(RECT{places[i].x, places[i].y, 12, 10}));
  }));
  steps.move.add(bench::seconds_of([&] {
    for (int i = 0; i < kChildrenPerRound; ++i) {
      const POINT to = places[kChildrenPerRound + i];
      SetWindowPos(made[i], HWND_TOP, to.x, to.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }));
  steps.destroy.add(bench::seconds_of([&] {
    for (HWND child : made) DestroyWindow(child);
  }));
  steps.paint.add(bench::seconds_of(pump));
}

// Rounds over a form of `count` children and one of 1,000, at the same random
// places inside the part of the large one that the small one covers: what
// each step touches is alike, only the number of siblings differs. The
// iteration's time is the `timed` step's among the many.
template <class Round>
void among_siblings(benchmark::State& state, int count, int columns, int places_per_round,
                    bench::Fastest Steps::*timed, Round round, Steps& among_large, Steps& among_small) {
  boot(1600, 900);
  const CrowdedForm large(count, columns, 0), small(1000, 40, 1100);
  pump();
  std::mt19937 random(12);
  std::uniform_int_distribution<int> x(0, small.columns * CrowdedForm::kPitchX - 12);
  std::uniform_int_distribution<int> y(0, small.rows * CrowdedForm::kPitchY - 10);
  for (auto _ : state) {
    std::vector<POINT> places;
    for (int i = 0; i < places_per_round; ++i) places.push_back(POINT{x(random), y(random)});
    round(large, places, among_large);
    round(small, places, among_small);
    state.SetIterationTime((among_large.*timed).seconds());
  }
}

void BM_ChildrenAmongSiblings(benchmark::State& state) {
  Steps among_large, among_small;
  among_siblings(state, 10000, 100, 2 * kChildrenPerRound, &Steps::create, churn, among_large, among_small);
  bench::report(state, "create_", among_large.create, among_small.create, kChildrenPerRound);
  bench::report(state, "move_", among_large.move, among_small.move, kChildrenPerRound);
  bench::report(state, "destroy_", among_large.destroy, among_small.destroy, kChildrenPerRound);
  bench::report(state, "paint_", among_large.paint, among_small.paint, kChildrenPerRound);
}
BENCHMARK(BM_ChildrenAmongSiblings)->UseManualTime();

// Children raised to the top among 50,000 siblings and then destroyed while
// they are the topmost, beside the same among 1,000: neither should cost more
// for the siblings beneath. What the steps expose is painted untimed.
void raise_and_destroy(const CrowdedForm& crowd, const std::vector<POINT>& places, Steps& steps) {
  std::vector<HWND> made;
  for (const POINT& place : places) made.push_back(crowd.add(RECT{place.x, place.y, 12, 10}));
  pump();
  steps.move.add(bench::seconds_of([&] {
    for (HWND child : made) SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }));
  pump();
  steps.destroy.add(bench::seconds_of([&] {
    for (auto child = made.rbegin(); child != made.rend(); ++child) DestroyWindow(*child);
  }));
  pump();
}

void BM_TopmostChildAmongSiblings(benchmark::State& state) {
  Steps among_large, among_small;
  among_siblings(state, 50000, 250, kChildrenPerRound, &Steps::move, raise_and_destroy, among_large, among_small);
  bench::report(state, "raise_", among_large.move, among_small.move, kChildrenPerRound);
  bench::report(state, "destroy_", among_large.destroy, among_small.destroy, kChildrenPerRound);
}
BENCHMARK(BM_TopmostChildAmongSiblings)->UseManualTime();

}  // namespace
