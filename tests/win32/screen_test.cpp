// The headless screen: the desktop colour, damage and PNG capture.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gdi_screen_fixture.h"
#include "screen/framebuffer.h"

namespace {

// Draws through GDI on a virtual screen held in memory, then checks the outcome from the other
// side: raw pixels, the damage list and the saved PNG. The fixture tests share the drawing context
// `screen`, while the Damage test works on a rectangle list of its own and the HeadlessBoot test
// boots and resets the host itself. Order matters where state carries over: a pump empties the
// damage before the drawing to be recorded, and a reset comes before a boot at another size.
class HeadlessScreen : public ScreenTest {};

TEST_F(HeadlessScreen, StartsAsTheDesktopColour) {
  int w = 0, h = 0;
  const DWORD* px = Win32HostScreenPixels(&w, &h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  EXPECT_EQ(px[0], 0x00008080u);
  // Rows follow each other without padding, so the bottom right pixel of 1024x768 is at index
  // 786431.
  EXPECT_EQ(px[static_cast<size_t>(w) * h - 1], 0x00008080u);
  EXPECT_EQ(GetPixel(screen, 500, 500), RGB(0, 128, 128));
}

TEST_F(HeadlessScreen, PixelsAreRgbInTheFramebufferAndColorrefThroughGdi) {
  SetPixel(screen, 0, 0, RGB(0x11, 0x22, 0x33));
  EXPECT_EQ(Win32HostScreenPixels(nullptr, nullptr)[0], 0x00112233u);
  EXPECT_EQ(GetPixel(screen, 0, 0), RGB(0x11, 0x22, 0x33));
  // R2_NOT inverts the destination whatever the pen's colour: 0x112233 becomes 0xEEDDCC. Inverting
  // all 32 bits would leave 0xFF on top. LineTo omits its end point, so just (0, 0) changes.
  SetROP2(screen, R2_NOT);
  MoveToEx(screen, 0, 0, nullptr);
  LineTo(screen, 1, 0);
  EXPECT_EQ(Win32HostScreenPixels(nullptr, nullptr)[0], 0x00EEDDCCu) << "the screen keeps its top byte zero";
}

TEST_F(HeadlessScreen, EveryDrawingAddsWhatItChangedToDamage) {
  w32::Damage& damage = w32::framebuffer().damage;
  // Damage left over from the set-up would otherwise satisfy the checks below.
  Win32HostPump();
  EXPECT_TRUE(damage.empty()) << "headless presents by forgetting";
  fill(RECT{10, 10, 20, 20}, RGB(1, 1, 1));
  SetPixel(screen, 100, 100, 0);
  TextOutA(screen, 200, 200, "x", 1);
  HPEN pen = CreatePen(PS_SOLID, 3, 0);
  SelectObject(screen, pen);
  Rectangle(screen, 300, 300, 320, 320);
  SelectObject(screen, GetStockObject(BLACK_PEN));
  DeleteObject(pen);
  auto covered = [&](int x, int y) {
    for (const RECT& r : damage.rects())
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
  };
  EXPECT_TRUE(covered(10, 10));
  EXPECT_TRUE(covered(19, 19));
  EXPECT_TRUE(covered(100, 100));
  // Three pixels centred on the edge at x = 300 cover 299 to 301; the right edge runs at 319, as
  // Rectangle excludes 320, and covers 318 to 320.
  EXPECT_TRUE(covered(299, 300)) << "the wide pen reaches out of the rectangle";
  EXPECT_TRUE(covered(320, 319));
  EXPECT_FALSE(covered(600, 600));
  RECT b = damage.bounds();
  EXPECT_LE(b.right, 1024);
}

TEST(Damage, DropsContainedRectanglesAndMergesOnlyWhenSmaller) {
  w32::Damage d;
  d.add(RECT{0, 0, 10, 10});
  d.add(RECT{2, 2, 5, 5});
  ASSERT_EQ(d.rects().size(), 1u);
  d.add(RECT{100, 100, 110, 110});
  EXPECT_EQ(d.rects().size(), 2u) << "far apart: kept apart";
  // The union with the first rectangle is 15x10 = 150 pixels, less than 100 + 100 apart, so one
  // replaces both.
  d.add(RECT{5, 0, 15, 10});
  ASSERT_EQ(d.rects().size(), 2u) << "overlapping halves: merged";
  // This strip crosses the merged rectangle in row 9. A common box would take 200x11 = 2200 pixels
  // against 150 + 400, so they stay separate but must not overlap.
  d.add(RECT{0, 9, 200, 11});
  long long area = 0;
  for (const RECT& r : d.rects()) area += static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
  // Disjoint pieces: the area is the union's.
  for (size_t i = 0; i < d.rects().size(); ++i)
    for (size_t j = i + 1; j < d.rects().size(); ++j) {
      const RECT &a = d.rects()[i], &b = d.rects()[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom);
    }
  EXPECT_GT(area, 0);
  d.add(RECT{5, 5, 5, 50});
  d.clear();
  EXPECT_TRUE(d.empty());
}

TEST_F(HeadlessScreen, SavesAPng) {
  fill(RECT{0, 0, 4, 4}, RGB(255, 0, 0));
  std::string path = ::testing::TempDir() + "screen_test.png";
  ASSERT_TRUE(Win32HostSaveScreenPng(path.c_str()));
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The size fields end at byte 23: 8 bytes of signature, 4 of chunk length, 4 of chunk type, then
  // two 4-byte numbers.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes[1], 'P');
  EXPECT_EQ(bytes[2], 'N');
  EXPECT_EQ(bytes[3], 'G');
  // IHDR: width and height, big-endian.
  EXPECT_EQ((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19], 1024);
  EXPECT_EQ((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23], 768);
  std::remove(path.c_str());
  EXPECT_FALSE(Win32HostSaveScreenPng("/nonexistent-dir/x.png"));
  EXPECT_FALSE(Win32HostSaveScreenPng(nullptr));
}

TEST(HeadlessBoot, ResetAndBootAgainStartsFresh) {
  testing_support::boot_headless(320, 200);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_PENS), 1);
  Win32HostReset();
  testing_support::boot_headless(640, 480);
  EXPECT_EQ(Win32HostCount(WIN32_COUNT_PENS), 0);
  // A handle from before the reset must not name an object in the new session.
  EXPECT_EQ(GetObjectType(pen), 0u);
  int w = 0, h = 0;
  Win32HostScreenPixels(&w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
}

}  // namespace
