// The engine's hot paths as a person drives them: one mouse move of a drag
// (TrackDrag: the cursor read, the window under it, snapping, DragMove, two
// tracking rectangles on the screen DC) and a container's grid repainted. The
// drag step that redraws the outline runs beside the two outlines inverted by
// hand and reports their ratio.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <memory>

#include "allocation_count.h"
#include "baseline.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "forms/forms.h"
#include "outline_inversion.h"
#include "win32_host.h"
#include "win32_property_generation.h"

// Property reads, counted over the whole program: GetPropA is reached through a
// wrapper that the link puts in front of it.
namespace {
size_t property_reads = 0;
}  // namespace

extern "C" HANDLE __real_GetPropA(HWND window, LPCSTR name);
extern "C" HANDLE __wrap_GetPropA(HWND window, LPCSTR name) {
  ++property_reads;
  return __real_GetPropA(window, name);
}

namespace {

class BenchForm : public forms::Form {
 public:
  explicit BenchForm(int left = 0)
      : Form({.caption = "Bench", .left = left * 15, .top = 0, .width = 640 * 15, .height = 480 * 15,
              .start_up_position = forms::StartUpPosition::manual}) {}

  forms::PictureBox* container = nullptr;
  forms::CommandButton* button = nullptr;

 protected:
  void create_controls() override {
    container = &add<forms::PictureBox>("Container", *this, {.left = 150, .top = 150, .width = 600 * 15, .height = 440 * 15});
    button = &add<forms::CommandButton>("Button", *container,
                                        {.caption = "Drag me", .left = 300, .top = 300, .width = 1500, .height = 450});
  }
};

struct Events : ClsEventsHandler {
  void DragMove(HWND, HWND, LONG&, LONG&, LONG&, LONG&) override {}
};

void send_mouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(INPUT));
  forms::do_events();
}

// A form with one container holding a button, attached with an 8-pixel grid
// and an event object; with `beside`, a second one like it to its right, on a
// screen wide enough for both.
struct Stage {
  explicit Stage(bool with_beside = false) {
    Win32HostBootOptions options{};
    options.virtual_clock = TRUE;
    if (with_beside) options.width = 2 * kFormWidth;
    Win32HostBoot(&options);
    m_Tolvane::SetPropertyReadReuse(TRUE);  // as the demo does
    events->Connect(&handler);
    form = open(0);
    if (with_beside) beside = open(kFormWidth);
    forms::do_events();
  }
  ~Stage() {
    m_Tolvane::DetachAllContainers();
    for (auto* each : {&form, &beside}) {
      if (*each) (*each)->unload();
      each->reset();
    }
    m_Tolvane::SetPropertyReadReuse(FALSE);
    Win32HostReset();
  }

  static constexpr int kFormWidth = 640;
  std::unique_ptr<BenchForm> form, beside;
  Events handler;
  std::shared_ptr<ClsEvents> events = std::make_shared<ClsEvents>();

 private:
  std::unique_ptr<BenchForm> open(int left) {
    auto opened = std::make_unique<BenchForm>(left);
    opened->show();
    LONG pitch = 8;
    m_Tolvane::SetGridSize(opened->container, pitch);
    m_Tolvane::SetShowGrid(opened->container, -1);
    m_Tolvane::SetSnapToGrid(opened->container, -1);
    m_Tolvane::AttachContainer(opened->container, -1, TRUE, TRUE, events);
    return opened;
  }
};

// Presses on the button and returns where.
POINT press_button(benchmark::State& state, Stage& stage) {
  RECT r;
  GetWindowRect(stage.form->button->hwnd(), &r);
  const POINT start{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  SetCursorPos(start.x, start.y);
  send_mouse(MOUSEEVENTF_LEFTDOWN);
  if (!m_Tolvane::State().Dragging) state.SkipWithError("the press started no drag");
  return start;
}

void move_to(POINT p) {
  SetCursorPos(p.x, p.y);
  send_mouse(MOUSEEVENTF_MOVE);
}

// Mostly within a grid cell: the snapped outline moves on some steps only.
void BM_DragStep(benchmark::State& state) {
  Stage stage;
  const POINT start = press_button(state, stage);
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 64;
    move_to(POINT{start.x + step * 3, start.y + step});
  }
  send_mouse(MOUSEEVENTF_LEFTUP);
}
BENCHMARK(BM_DragStep);

// A whole cell to and fro, so every step takes the outline off and draws it again.
void BM_DragStepRedrawingTheOutline(benchmark::State& state) {
  Stage stage;
  const POINT start = press_button(state, stage);
  bench::OutlineInversion by_hand;
  // The first move snaps the outline; from then on it takes turns between two cells.
  const POINT there_point{start.x + 8, start.y};
  move_to(there_point);
  move_to(start);
  const RECT outline = m_Tolvane::State().DrawnRect;
  move_to(there_point);
  const RECT moved = m_Tolvane::State().DrawnRect;
  move_to(start);
  if (EqualRect(&outline, &moved) || !EqualRect(&outline, &m_Tolvane::State().DrawnRect))
    state.SkipWithError("the outline does not follow the cursor");
  bool there = false;
  bench::compare(
      state, 64,
      [&] {
        there = !there;
        move_to(there ? there_point : start);
      },
      [&] {
        by_hand.invert(outline);
        by_hand.invert(moved);
        benchmark::ClobberMemory();
      });
  send_mouse(MOUSEEVENTF_LEFTUP);
}
BENCHMARK(BM_DragStepRedrawingTheOutline)->UseManualTime()->MinTime(1.0);

// Guides among a thousand children against the same drag without them: every
// step lines the outline up anew, from the neighbours found when it began.
void BM_DragStepWithGuides(benchmark::State& state) {
  Stage stage;
  const HWND container = stage.form->container->hwnd();
  for (int i = 0; i < 1000; ++i) {
    CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE, 10 + (i % 40) * 14, 40 + (i / 40) * 15, 11, 9,
                    container, nullptr, nullptr, nullptr);
  }
  const POINT start = press_button(state, stage);
  int step = 0;
  const auto next = [&] {
    step = (step + 1) % 64;
    move_to(POINT{start.x + step * 3, start.y + step});
  };
  bench::compare(
      state, 64,
      [&] {
        m_Tolvane::SetAlignmentGuides(container, TRUE);
        next();
      },
      [&] {
        m_Tolvane::SetAlignmentGuides(container, FALSE);
        next();
      });
  send_mouse(MOUSEEVENTF_LEFTUP);
}
BENCHMARK(BM_DragStepWithGuides)->UseManualTime()->MinTime(1.0);

// One step of a drag as the demo's forms see it, the outline redrawn: its time,
// the heap allocations and GetPropA calls it makes, and the property changes
// (each one makes the next reads ask GetPropA again).
void BM_DragStepCost(benchmark::State& state) {
  Stage stage;
  const POINT start = press_button(state, stage);
  const POINT there_point{start.x + 8, start.y};
  move_to(there_point);
  move_to(start);
  bool there = false;
  const size_t allocations_before = bench::allocations(), property_reads_before = property_reads;
  const ULONGLONG property_generation_before = Win32PropertyGeneration();
  for (auto _ : state) {
    there = !there;
    move_to(there ? there_point : start);
  }
  const auto per_step = [&](size_t count) { return static_cast<double>(count) / static_cast<double>(state.iterations()); };
  state.counters["allocations"] = per_step(bench::allocations() - allocations_before);
  state.counters["GetPropA"] = per_step(property_reads - property_reads_before);
  state.counters["property_changes"] = per_step(Win32PropertyGeneration() - property_generation_before);
  send_mouse(MOUSEEVENTF_LEFTUP);
}
BENCHMARK(BM_DragStepCost);

long region_area(HRGN region) {
  RECT box;
  long area = 0;
  if (GetRgnBox(region, &box) == NULLREGION) return 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) area += PtInRegion(region, x, y) ? 1 : 0;
  return area;
}

// The pixels of a window's update region.
long update_area(HWND window) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  const long area = GetUpdateRgn(window, region, FALSE) != NULLREGION ? region_area(region) : 0;
  DeleteObject(region);
  return area;
}

HRGN window_region(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return CreateRectRgnIndirect(&r);
}

// Where the shown children of container but one lie, in screen pixels.
HRGN children_region(HWND container, HWND except) {
  HRGN all = CreateRectRgn(0, 0, 0, 0);
  for (HWND child = GetWindow(container, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child) || child == except) continue;
    RECT r;
    GetWindowRect(child, &r);
    HRGN one = CreateRectRgnIndirect(&r);
    CombineRgn(all, all, one, RGN_OR);
    DeleteObject(one);
  }
  return all;
}

// Counts the pixels that WM_PAINT is sent to repaint in the windows it watches.
struct PaintCounter {
  static inline long painted = 0;
  static inline WNDPROC previous[2] = {};
  static inline HWND watched[2] = {};

  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const int i = window == watched[0] ? 0 : 1;
    if (message == WM_PAINT) painted += update_area(window);
    return CallWindowProcA(previous[i], window, message, wparam, lparam);
  }
  static void watch(int i, HWND window) {
    watched[i] = window;
    previous[i] = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  }
  static void stop() {
    for (int i = 0; i < 2; ++i) SetWindowLongPtrA(watched[i], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous[i]));
  }
};

// Whole drags that end in a move of the button, to and fro by five grid cells.
// The pixels the drop has the container and the button repaint are counted
// beside those it uncovers: where the button was and is no more, and where
// its grab boxes, hidden while it moves, show again. The button takes its own
// pixels along, so nothing else is repainted.
void BM_DragEndingInAMove(benchmark::State& state) {
  Stage stage;
  const HWND button = stage.form->button->hwnd(), container = stage.form->container->hwnd();
  PaintCounter::watch(0, container);
  PaintCounter::watch(1, button);
  long repainted = 0, uncovered = 0;
  int direction = 1;
  for (auto _ : state) {
    const POINT start = press_button(state, stage);
    for (int i = 1; i <= 4; ++i) move_to(POINT{start.x + direction * 10 * i, start.y});
    direction = -direction;
    state.PauseTiming();
    PaintCounter::painted = 0;
    HRGN left = window_region(button);
    state.ResumeTiming();
    send_mouse(MOUSEEVENTF_LEFTUP);
    state.PauseTiming();
    repainted = PaintCounter::painted;
    HRGN now = window_region(button), boxes = children_region(container, button);
    CombineRgn(left, left, now, RGN_DIFF);
    CombineRgn(left, left, boxes, RGN_OR);
    uncovered = region_area(left);
    for (HRGN region : {left, now, boxes}) DeleteObject(region);
    state.ResumeTiming();
  }
  PaintCounter::stop();
  state.counters["repainted_pixels"] = static_cast<double>(repainted);
  state.counters["uncovered_pixels"] = static_cast<double>(uncovered);
}
BENCHMARK(BM_DragEndingInAMove);

void repaint(HWND container) {
  RedrawWindow(container, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_UPDATENOW);
}

void BM_GridRepaint(benchmark::State& state) {
  Stage stage;
  const HWND container = stage.form->container->hwnd();
  for (auto _ : state) repaint(container);
}
BENCHMARK(BM_GridRepaint);

// The grid of a container holding 10,000 children beside that of one holding
// its button only. The children lie in rows: with 0, of buttons as on a long
// form, most of them beyond the part of the container that is shown; with 1,
// of tiny ones, all of them in that part.
void BM_GridRepaintAmongChildren(benchmark::State& state) {
  Stage stage(true);
  const HWND crowded = stage.beside->container->hwnd(), single = stage.form->container->hwnd();
  const bool all_shown = state.range(0) != 0;
  const SIZE pitch = all_shown ? SIZE{6, 4} : SIZE{24, 16}, size = all_shown ? SIZE{4, 3} : SIZE{20, 12};
  for (int i = 1; i < 10000; ++i) {
    CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, (i % 100) * pitch.cx,
                    (i / 100) * pitch.cy, size.cx, size.cy, crowded, nullptr, nullptr, nullptr);
  }
  forms::do_events();
  bench::compare(state, 1, [&] { repaint(crowded); }, [&] { repaint(single); });
}
BENCHMARK(BM_GridRepaintAmongChildren)->Arg(0)->Arg(1)->UseManualTime();

}  // namespace
