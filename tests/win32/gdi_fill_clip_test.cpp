// A fill through a clip of many narrow pieces, as a container's background
// among rows of small children is, changes the pixels of the clip as the same
// fill with no clip does, and no other: solid, pattern and inverting fills,
// pieces one to eight pixels wide, bands the fill covers in part.
#include <cstdint>
#include <vector>

#include "gdi_screen_fixture.h"

namespace {

class FillClipTest : public ScreenTest {
 protected:
  static constexpr RECT kArea{0, 0, 160, 90};

  // Stripes of colours to fill over, so that inverting shows what it met.
  void paint_background() const {
    for (LONG x = kArea.left; x < kArea.right; x += 5)
      fill(RECT{x, kArea.top, x + 5, kArea.bottom}, RGB(x * 3 % 256, 255 - x % 256, x * 7 % 256));
  }

  // The area less holes in bands: in each band of three rows, pieces of one to
  // `widest` pixels between holes of one to three; a full row between bands.
  static HRGN pieces_clip(LONG widest) {
    HRGN clip = CreateRectRgn(kArea.left, kArea.top, kArea.right, kArea.bottom);
    for (LONG top = 2, band = 0; top + 3 <= kArea.bottom; top += 4, ++band) {
      for (LONG x = 1 + band % 3, piece = band; x < kArea.right; ++piece) {
        const LONG hole = 1 + piece % 3;
        HRGN cut = CreateRectRgn(x, top, x + hole, top + 3);
        CombineRgn(clip, clip, cut, RGN_DIFF);
        DeleteObject(cut);
        x += hole + 1 + (piece * 5) % widest;
      }
    }
    return clip;
  }

  // The pixels fill(target) leaves through the clip, and those it leaves with
  // no clip kept where the clip holds them, the background elsewhere.
  void expect_same_as_unclipped_where_the_clip_is(const std::function<void(const RECT&)>& fill_rect,
                                                  const RECT& target, LONG widest = 8) {
    HRGN clip = pieces_clip(widest);
    paint_background();
    const std::vector<DWORD> background = snapshot();
    SelectClipRgn(screen, clip);
    fill_rect(target);
    SelectClipRgn(screen, nullptr);
    const std::vector<DWORD> through_clip = snapshot();
    paint_background();
    fill_rect(target);
    const std::vector<DWORD> unclipped = snapshot();
    int width = 0, height = 0;
    Win32HostScreenPixels(&width, &height);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
        const DWORD expected = PtInRegion(clip, x, y) ? unclipped[i] : background[i];
        if (through_clip[i] != expected && ++wrong <= 3)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") of a fill of " << target.left << ", " << target.top
                        << ", " << target.right << ", " << target.bottom;
      }
    EXPECT_EQ(wrong, 0);
    DeleteObject(clip);
  }
};

TEST_F(FillClipTest, FillsThroughManyNarrowPiecesChangeWhatTheyChangeUnclippedThere) {
  std::vector<uint16_t> words(8, 0);
  words[0] = 0x0080;
  words[3] = 0x0024;
  HBITMAP mono = CreateBitmap(8, 8, 1, 1, words.data());
  HBRUSH pattern = CreatePatternBrush(mono), solid = CreateSolidBrush(RGB(40, 90, 160));
  SetTextColor(screen, RGB(10, 20, 30));
  SetBkColor(screen, RGB(200, 150, 100));
  SetBrushOrgEx(screen, -1, -1, nullptr);
  const RECT targets[] = {kArea, RECT{3, 1, 150, 80}, RECT{7, 5, 12, 40}, RECT{40, 3, 41, 90}};
  for (const RECT& target : targets) {
    expect_same_as_unclipped_where_the_clip_is([&](const RECT& r) { FillRect(screen, &r, solid); }, target);
    expect_same_as_unclipped_where_the_clip_is([&](const RECT& r) { FillRect(screen, &r, pattern); }, target);
    expect_same_as_unclipped_where_the_clip_is([&](const RECT& r) { InvertRect(screen, &r); }, target);
  }
  DeleteObject(pattern);
  DeleteObject(solid);
  DeleteObject(mono);
}

// Pieces up to 40 pixels wide, as the gaps between a container's larger
// children are, take the groups of a fill's rows.
TEST_F(FillClipTest, FillsThroughWiderPiecesChangeWhatTheyChangeUnclippedThere) {
  std::vector<uint16_t> words(8, 0);
  words[2] = 0x0011;
  HBITMAP mono = CreateBitmap(8, 8, 1, 1, words.data());
  HBRUSH pattern = CreatePatternBrush(mono), solid = CreateSolidBrush(RGB(40, 90, 160));
  SetTextColor(screen, RGB(10, 20, 30));
  SetBkColor(screen, RGB(200, 150, 100));
  const RECT targets[] = {kArea, RECT{3, 1, 150, 80}, RECT{17, 5, 60, 40}};
  for (const RECT& target : targets)
    for (HBRUSH brush : {solid, pattern})
      expect_same_as_unclipped_where_the_clip_is([&](const RECT& r) { FillRect(screen, &r, brush); }, target, 40);
  DeleteObject(pattern);
  DeleteObject(solid);
  DeleteObject(mono);
}

}  // namespace
