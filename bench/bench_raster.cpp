// The raster hot paths: fills, the inverted tracking rectangle, pattern
// brushes, lines, blits and text on the screen.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "win32_host.h"
#include "windows.h"

namespace {

HDC screen_dc() {
  static HDC dc = [] {
    Win32HostBootOptions options{};
    options.backend = WIN32_HOST_HEADLESS;
    Win32HostBoot(&options);
    return GetDC(nullptr);
  }();
  return dc;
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

void BM_FillRectGridPattern(benchmark::State& state) {
  HDC dc = screen_dc();
  std::vector<uint16_t> words(64, 0);
  words[0] = 0x0080;
  HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, words.data());
  HBRUSH brush = CreatePatternBrush(bitmap);
  SetBrushOrgEx(dc, -1, -1, nullptr);
  RECT r{0, 0, 640, 480};
  for (auto _ : state) FillRect(dc, &r, brush);
  state.SetItemsProcessed(state.iterations() * 640 * 480);
  DeleteObject(brush);
  DeleteObject(bitmap);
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

}  // namespace
