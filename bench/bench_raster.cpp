// The raster hot paths: fills, the inverted tracking rectangle, pattern
// brushes, lines, blits and text on the screen. The fills of the whole screen
// run beside memset of as many bytes, the tracking rectangle beside the same
// pixels inverted by hand; each reports their ratio.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "baseline.h"
#include "outline_inversion.h"
#include "screen_rows.h"
#include "win32_host.h"
#include "windows.h"

namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;

HDC screen_dc() {
  static HDC dc = [] {
    Win32HostBootOptions options{};
    options.width = kScreenWidth;
    options.height = kScreenHeight;
    options.backend = WIN32_HOST_HEADLESS;
    Win32HostBoot(&options);
    return GetDC(nullptr);
  }();
  return dc;
}

// FillRect of r against memset of the same rows of the screen's own pixels,
// so that both write the same memory; the whole screen is one memset.
void fill_against_memset(benchmark::State& state, HBRUSH brush, const RECT& r, int calls) {
  HDC dc = screen_dc();
  const bench::ScreenRows screen = bench::screen_rows();
  const bool whole = r.left == 0 && r.right == kScreenWidth && screen.stride == kScreenWidth;
  const size_t bytes = static_cast<size_t>(r.right - r.left) * (r.bottom - r.top) * sizeof(DWORD);
  bench::compare(
      state, calls, [&] { FillRect(dc, &r, brush); },
      [&] {
        if (whole)
          std::memset(screen.row(r.top), 0x5A, bytes);
        else
          screen.memset_rows(r, 0x5A);
        benchmark::ClobberMemory();
      });
}

void fill_screen_against_memset(benchmark::State& state, HBRUSH brush) {
  fill_against_memset(state, brush, RECT{0, 0, kScreenWidth, kScreenHeight}, 1);
}

// The grid a container shows: one dot in every 8 by 8 cell.
HBRUSH grid_brush() {
  std::vector<uint16_t> words(64, 0);
  words[0] = 0x0080;
  HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, words.data());
  HBRUSH brush = CreatePatternBrush(bitmap);
  DeleteObject(bitmap);
  return brush;
}

void BM_FillRectSolid(benchmark::State& state) {
  HDC dc = screen_dc();
  const int side = static_cast<int>(state.range(0));
  HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
  RECT r{0, 0, side, side};
  for (auto _ : state) FillRect(dc, &r, brush);
  state.SetItemsProcessed(state.iterations() * side * side);
  DeleteObject(brush);
}
BENCHMARK(BM_FillRectSolid)->Arg(16)->Arg(256)->Arg(768);

void BM_FillScreenSolidAgainstMemset(benchmark::State& state) {
  screen_dc();  // before the brush, which would boot the default screen
  HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
  fill_screen_against_memset(state, brush);
  DeleteObject(brush);
}
BENCHMARK(BM_FillScreenSolidAgainstMemset)->UseManualTime()->MinTime(1.0);

void BM_FillScreenGridAgainstMemset(benchmark::State& state) {
  screen_dc();  // before the brush, which would boot the default screen
  HBRUSH brush = grid_brush();
  SetBrushOrgEx(screen_dc(), -1, -1, nullptr);
  fill_screen_against_memset(state, brush);
  SetBrushOrgEx(screen_dc(), 0, 0, nullptr);
  DeleteObject(brush);
}
BENCHMARK(BM_FillScreenGridAgainstMemset)->UseManualTime()->MinTime(1.0);

// Window-sized: a button (100x30) and a small form's client area (305x219),
// at an odd place, as windows lie.
void BM_FillWindowSolidAgainstMemset(benchmark::State& state) {
  screen_dc();
  HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  fill_against_memset(state, brush, RECT{37, 41, 37 + width, 41 + height}, 64);
  DeleteObject(brush);
}
BENCHMARK(BM_FillWindowSolidAgainstMemset)->Args({100, 30})->Args({305, 219})->UseManualTime()->MinTime(1.0);

// Nanoseconds per FillRect of 100x30 that the probe program reports.
double probe_ns(const char* program) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(popen(program, "r"), &pclose);
  double ns = 0;
  if (!out || std::fscanf(out.get(), "%lf", &ns) != 1) return 0;
  return ns;
}

// The same FillRect in two builds of one probe, the second with its code 16
// bytes further on; each round runs both, and the ratio of the fastest of each
// shows whether speed hangs on where the code lies.
void BM_FillWindowSolidCodePlacedApart(benchmark::State& state) {
  bench::Fastest plain, moved;
  for (auto _ : state) {
    const double a = probe_ns(BENCH_FILL_PROBE), b = probe_ns(BENCH_FILL_PROBE_MOVED);
    if (a <= 0 || b <= 0) state.SkipWithError("a probe did not run");
    moved.add(b * 1e-9);
    plain.add(a * 1e-9);
    state.SetIterationTime(b * 1e-9);
  }
  bench::report(state, "", moved, plain, 1);
}
BENCHMARK(BM_FillWindowSolidCodePlacedApart)->UseManualTime()->Iterations(6);

// The grid of a 600x440 container, its brush origin on the container's corner.
void BM_FillContainerGridAgainstMemset(benchmark::State& state) {
  screen_dc();
  HBRUSH brush = grid_brush();
  const RECT r{153, 177, 753, 617};
  SetBrushOrgEx(screen_dc(), r.left - 1, r.top - 1, nullptr);
  fill_against_memset(state, brush, r, 4);
  SetBrushOrgEx(screen_dc(), 0, 0, nullptr);
  DeleteObject(brush);
}
BENCHMARK(BM_FillContainerGridAgainstMemset)->UseManualTime()->MinTime(1.0);

// A one-pixel solid line, 600x1, against memset of its pixels.
void BM_LineAgainstMemset(benchmark::State& state) {
  HDC dc = screen_dc();
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(10, 20, 30));
  HGDIOBJ old = SelectObject(dc, pen);
  const bench::ScreenRows screen = bench::screen_rows();
  const RECT r{37, 300, 637, 301};
  bench::compare(
      state, 64,
      [&] {
        MoveToEx(dc, r.left, r.top, nullptr);
        LineTo(dc, r.right, r.top);
      },
      [&] {
        screen.memset_rows(r, 0x5A);
        benchmark::ClobberMemory();
      });
  SelectObject(dc, old);
  DeleteObject(pen);
}
BENCHMARK(BM_LineAgainstMemset)->UseManualTime()->MinTime(1.0);

void BM_FillRectGridPattern(benchmark::State& state) {
  HDC dc = screen_dc();
  HBRUSH brush = grid_brush();
  SetBrushOrgEx(dc, -1, -1, nullptr);
  RECT r{0, 0, 640, 480};
  for (auto _ : state) FillRect(dc, &r, brush);
  state.SetItemsProcessed(state.iterations() * 640 * 480);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  DeleteObject(brush);
}
BENCHMARK(BM_FillRectGridPattern);

void BM_TrackingRectangle(benchmark::State& state) {
  HDC dc = screen_dc();
  SetROP2(dc, R2_NOTXORPEN);
  HPEN pen = CreatePen(PS_SOLID, 3, 0);
  HGDIOBJ old = SelectObject(dc, pen);
  for (auto _ : state) Rectangle(dc, 100, 100, 500, 400);
  SelectObject(dc, old);
  SetROP2(dc, R2_COPYPEN);
  DeleteObject(pen);
}
BENCHMARK(BM_TrackingRectangle);

// The outline a drag shows around a 200 by 100 control, with the DC's white
// brush inside as the drag has it.
void BM_TrackingRectangleAgainstInversion(benchmark::State& state) {
  HDC dc = screen_dc();
  SetROP2(dc, R2_NOTXORPEN);
  HPEN pen = CreatePen(PS_SOLID, 3, 0);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  bench::OutlineInversion by_hand;
  const RECT r{300, 200, 500, 300};
  bench::compare(
      state, 64, [&] { Rectangle(dc, r.left, r.top, r.right, r.bottom); },
      [&] {
        by_hand.invert(r);
        benchmark::ClobberMemory();
      });
  SelectObject(dc, old_pen);
  SetROP2(dc, R2_COPYPEN);
  DeleteObject(pen);
}
BENCHMARK(BM_TrackingRectangleAgainstInversion)->UseManualTime()->MinTime(1.0);


void BM_DiagonalLine(benchmark::State& state) {
  HDC dc = screen_dc();
  HPEN pen = CreatePen(PS_SOLID, static_cast<int>(state.range(0)), RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(dc, pen);
  for (auto _ : state) {
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 700, 500);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}
BENCHMARK(BM_DiagonalLine)->Arg(1)->Arg(3);

void BM_BitBltFromBitmap(benchmark::State& state) {
  HDC dc = screen_dc();
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 256, 256);
  HGDIOBJ old = SelectObject(mem, bitmap);
  const DWORD rop = static_cast<DWORD>(state.range(0));
  for (auto _ : state) BitBlt(dc, 10, 10, 256, 256, mem, 0, 0, rop);
  state.SetItemsProcessed(state.iterations() * 256 * 256);
  SelectObject(mem, old);
  DeleteObject(bitmap);
  DeleteDC(mem);
}
BENCHMARK(BM_BitBltFromBitmap)->Arg(SRCCOPY)->Arg(SRCINVERT);

void BM_TextOut(benchmark::State& state) {
  HDC dc = screen_dc();
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  static const char kLine[] = "The quick brown fox jumps over the lazy dog";
  for (auto _ : state) TextOutA(dc, 10, 10, kLine, sizeof kLine - 1);
  state.SetItemsProcessed(state.iterations() * (sizeof kLine - 1));
}
BENCHMARK(BM_TextOut);

void BM_DrawTextWordBreak(benchmark::State& state) {
  HDC dc = screen_dc();
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  static const char kText[] =
      "A paragraph long enough to wrap several times inside a narrow box, as a label with word "
      "wrapping on a form would show it, centred line by line.";
  for (auto _ : state) {
    RECT r{10, 10, 160, 300};
    DrawTextA(dc, kText, -1, &r, DT_WORDBREAK | DT_CENTER);
  }
}
BENCHMARK(BM_DrawTextWordBreak);

void BM_GetPixel(benchmark::State& state) {
  HDC dc = screen_dc();
  int x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetPixel(dc, x, 100));
    x = (x + 1) & 511;
  }
}
BENCHMARK(BM_GetPixel);

// Seconds for 64 tracking outlines, 200 by 400 so that most of the pen runs
// down the rows, on a screen `width` pixels wide booted for the purpose.
double outlines_on_screen(int width) {
  Win32HostReset();
  Win32HostBootOptions options{};
  options.width = width;
  options.height = 768;
  options.backend = WIN32_HOST_HEADLESS;
  Win32HostBoot(&options);
  HDC dc = GetDC(nullptr);
  SetROP2(dc, R2_NOTXORPEN);
  HPEN pen = CreatePen(PS_SOLID, 3, 0);
  HGDIOBJ old = SelectObject(dc, pen);
  auto draw = [&] {
    for (int i = 0; i < 64; ++i) Rectangle(dc, 300, 200, 500, 600);
  };
  draw();  // the rows touched once, as a screen in use has them
  const double seconds = bench::seconds_of(draw);
  SelectObject(dc, old);
  DeleteObject(pen);
  ReleaseDC(nullptr, dc);
  return seconds;
}

// Rows 4 KiB apart share cache sets unless the screen pads them; 1040 pixels
// is a width whose rows lie apart as they should. It boots screens of its own,
// so it comes after every case that draws on screen_dc().
void BM_OutlineOnScreen1024AgainstScreen1040(benchmark::State& state) {
  bench::Fastest at_1024, at_1040;
  for (auto _ : state) {
    at_1024.add(outlines_on_screen(1024));
    at_1040.add(outlines_on_screen(1040));
    state.SetIterationTime(at_1024.seconds());
  }
  bench::report(state, "", at_1024, at_1040, 64);
  Win32HostReset();
}
BENCHMARK(BM_OutlineOnScreen1024AgainstScreen1040)->UseManualTime()->Iterations(40);

}  // namespace
