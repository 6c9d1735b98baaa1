// The engine's hot paths as a person drives them: one mouse move of a drag
// (TrackDrag: the cursor read, the window under it, snapping, DragMove, two
// tracking rectangles on the screen DC) and a container's grid repainted.
#include <benchmark/benchmark.h>
#include <windows.h>

#include <memory>

#include "engine/engine.h"
#include "engine/engine_state.h"
#include "forms/forms.h"
#include "win32_host.h"

namespace {

class BenchForm : public forms::Form {
 public:
  BenchForm()
      : Form({.caption = "Bench", .left = 0, .top = 0, .width = 640 * 15, .height = 480 * 15,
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
// and an event object.
struct Stage {
  Stage() {
    Win32HostBootOptions options{};
    options.virtual_clock = TRUE;
    Win32HostBoot(&options);
    form = std::make_unique<BenchForm>();
    form->show();
    LONG pitch = 8;
    m_Tolvane::SetGridSize(form->container, pitch);
    m_Tolvane::SetShowGrid(form->container, -1);
    m_Tolvane::SetSnapToGrid(form->container, -1);
    events->Connect(&handler);
    m_Tolvane::AttachContainer(form->container, -1, TRUE, TRUE, events);
    forms::do_events();
  }
  ~Stage() {
    m_Tolvane::DetachAllContainers();
    form->unload();
    form.reset();
    Win32HostReset();
  }

  std::unique_ptr<BenchForm> form;
  Events handler;
  std::shared_ptr<ClsEvents> events = std::make_shared<ClsEvents>();
};

void BM_DragStep(benchmark::State& state) {
  Stage stage;
  RECT r;
  GetWindowRect(stage.form->button->hwnd(), &r);
  const POINT start{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  SetCursorPos(start.x, start.y);
  send_mouse(MOUSEEVENTF_LEFTDOWN);
  if (!m_Tolvane::State().Dragging) state.SkipWithError("the press started no drag");
  int step = 0;
  for (auto _ : state) {
    step = (step + 1) % 64;
    SetCursorPos(start.x + step * 3, start.y + step);
    send_mouse(MOUSEEVENTF_MOVE);
  }
  send_mouse(MOUSEEVENTF_LEFTUP);
}
BENCHMARK(BM_DragStep);

void BM_GridRepaint(benchmark::State& state) {
  Stage stage;
  const HWND container = stage.form->container->hwnd();
  for (auto _ : state) RedrawWindow(container, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_UPDATENOW);
}
BENCHMARK(BM_GridRepaint);

}  // namespace
