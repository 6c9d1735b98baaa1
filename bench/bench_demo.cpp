// The demo as a person meets it: its main form repainted whole, a screenshot
// of the screen, and the program started headless up to its first frame
// beside a program that does nothing.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>

#include "allocation_count.h"
#include "baseline.h"
#include "demo/forms/frm_test.h"
#include "demo/wiblet/wiblet.h"
#include "forms/forms.h"
#include "win32_host.h"

extern char** environ;

namespace {

void pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// The main form on the default headless screen, painted once.
struct MainForm {
  MainForm() {
    Win32HostReset();
    Win32HostBootOptions options{};
    options.backend = WIN32_HOST_HEADLESS;
    options.virtual_clock = TRUE;
    Win32HostBoot(&options);
    forms::set_app_title("Brisquel");
    wiblet::register_wiblet();
    form = std::make_unique<demo::FrmTest>();
    form->show();
    pump();
  }
  ~MainForm() {
    form->unload();
    form.reset();
    pump();
    wiblet::unregister_wiblet();
    Win32HostReset();
  }
  std::unique_ptr<demo::FrmTest> form;
};

void BM_MainFormRepaint(benchmark::State& state) {
  MainForm main;
  const HWND form = main.form->hwnd();
  bench::Fastest fastest;
  const size_t allocations_before = bench::allocations();
  for (auto _ : state)
    fastest.add(bench::seconds_of([&] {
      RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
      Win32HostPump();
    }));
  // The machine is shared: the least disturbed repaint is the figure.
  state.counters["fastest_us"] = fastest.seconds() * 1e6;
  state.counters["allocations"] =
      static_cast<double>(bench::allocations() - allocations_before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MainFormRepaint)->Unit(benchmark::kMicrosecond);

void BM_Screenshot(benchmark::State& state) {
  MainForm main;
  const std::string path = (std::filesystem::temp_directory_path() / "bench_demo_screenshot.png").string();
  bench::Fastest fastest;
  for (auto _ : state) {
    // Each is a new file, as a screenshot usually is: a file rewritten in place
    // may be flushed to the disk by the file system when it is closed.
    state.PauseTiming();
    std::filesystem::remove(path);
    state.ResumeTiming();
    fastest.add(bench::seconds_of([&] {
      if (!Win32HostSaveScreenPng(path.c_str())) state.SkipWithError("the screen was not saved");
    }));
  }
  state.counters["fastest_ms"] = fastest.seconds() * 1e3;
  std::filesystem::remove(path);
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond);

// Runs program with arguments to its end.
void run(const char* program, std::initializer_list<const char*> arguments) {
  std::vector<char*> argv{const_cast<char*>(program)};
  for (const char* a : arguments) argv.push_back(const_cast<char*>(a));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv.data(), environ) != 0) return;
  int status;
  waitpid(pid, &status, 0);
}

void BM_StartToFirstFrame(benchmark::State& state) {
  bench::compare(
      state, 4, [] { run(BENCH_DEMO_PROGRAM, {"--headless"}); }, [] { run(BENCH_TRIVIAL_PROGRAM, {}); });
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
