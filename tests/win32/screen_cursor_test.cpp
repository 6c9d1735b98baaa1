// The diagonal sizing cursors the SDL window shows: read from the desktop's
// Xcursor theme, followed through the themes it inherits, and drawn as
// diagonal double arrows where no theme has them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "screen/sizing_cursor.h"
#include "screen/xcursor_theme.h"

namespace {

namespace fs = std::filesystem;
using w32::screen::CursorImage;

// The nominal size is what a cursor is chosen by and may differ from the real width and height.
// The pixels are rows of ARGB with the alpha already multiplied in, width * height of them.
struct Picture {
  std::uint32_t nominal;
  std::uint32_t width, height, hot_x, hot_y;
  std::vector<std::uint32_t> pixels;
};

// Writes the lowest byte first whatever the host's byte order: 24 becomes 0x18, 0, 0, 0.
void put(std::string& out, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((word >> (8 * i)) & 0xFF);
}

// An Xcursor file: header, table of contents, then one image chunk a picture.
std::string xcursor_file(const std::vector<Picture>& pictures) {
  std::string out;
  put(out, 0x72756358);
  put(out, 16);
  put(out, 1);
  put(out, static_cast<std::uint32_t>(pictures.size()));
  // Image chunks start after the 16 byte header and 12 bytes for each table entry. Three square()
  // pictures start at 16 + 36 = 52, and each takes 36 + 4 * 4 = 52 bytes, so the others are at 104
  // and 156.
  std::uint32_t position = 16 + 12 * static_cast<std::uint32_t>(pictures.size());
  for (const Picture& p : pictures) {
    put(out, 0xfffd0002);
    put(out, p.nominal);
    put(out, position);
    position += 36 + 4 * static_cast<std::uint32_t>(p.pixels.size());
  }
  for (const Picture& p : pictures) {
    // Nine words make the 36 byte chunk header counted in the positions above; the two must change
    // together.
    for (std::uint32_t word : {36u, 0xfffd0002u, p.nominal, 1u, p.width, p.height, p.hot_x, p.hot_y, 0u})
      put(out, word);
    for (std::uint32_t pixel : p.pixels) put(out, pixel);
  }
  return out;
}

Picture square(std::uint32_t nominal, std::uint32_t pixel) {
  return Picture{nominal, 2, 2, 1, 0, {pixel, 0, 0, pixel}};
}

// The pixel colour ends in the digits of the nominal size, which tells the pictures apart although
// all are 2 x 2. A request for 22 is 2 away from 24 and 6 from 16; one for 40 is 8 away from 48
// and 16 from 24.
TEST(XcursorFile, TakesTheImageNearestInSize) {
  const std::string file = xcursor_file({square(16, 0xFF000016), square(24, 0xFF000024), square(48, 0xFF000048)});
  const std::pair<int, std::uint32_t> cases[] = {{8, 0xFF000016}, {22, 0xFF000024}, {24, 0xFF000024}, {40, 0xFF000048}};
  for (const auto& [size, pixel] : cases) {
    const std::optional<CursorImage> image = w32::screen::read_xcursor(file, size);
    ASSERT_TRUE(image) << size;
    EXPECT_EQ(image->argb.front(), pixel) << size;
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->hot_x, 1);
    EXPECT_EQ(image->hot_y, 0);
  }
}

TEST(XcursorFile, UndoesThePremultipliedAlpha) {
  const std::string file =
      xcursor_file({Picture{24, 4, 1, 0, 0, {0x80404040, 0xFF102030, 0x00000000, 0x40400000}}});
  const std::optional<CursorImage> image = w32::screen::read_xcursor(file, 24);
  ASSERT_TRUE(image);
  // Each channel is divided by alpha and rounded: 0x40 * 255 / 0x80 is 127.5, giving 0x80, and
  // 0x40 * 255 / 0x40 gives 0xFF. Opaque pixels stay as they are, and zero alpha has to give zero
  // without a division.
  EXPECT_EQ(image->argb, (std::vector<std::uint32_t>{0x80808080, 0xFF102030, 0x00000000, 0x40FF0000}));
}

// Each case but the empty one spoils a single thing in a valid file of 80 bytes, so a refusal
// points to that one check.
TEST(XcursorFile, RefusesWhatIsNotAWellFormedCursor) {
  const std::string good = xcursor_file({square(24, 0xFF000000)});
  std::string bad_magic = good;
  bad_magic[0] = 'Y';
  auto with_word = [&](size_t offset, std::uint32_t word) {
    std::string out = good;
    std::string bytes;
    put(bytes, word);
    out.replace(offset, 4, bytes);
    return out;
  };
  // Where the only chunk starts: after the header and one table entry. Width is its fifth word, at
  // byte 16, and the horizontal hot spot its seventh, at byte 24; a hot spot of 3 is outside a
  // picture 2 wide.
  const size_t chunk = 16 + 12;
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not Xcursor", bad_magic},
      {"a table past the end", with_word(12, 1000)},
      {"a chunk past the end", with_word(16 + 8, 1 << 20)},
      {"no width", with_word(chunk + 16, 0)},
      {"wider than a cursor can be", with_word(chunk + 16, 0x8000)},
      {"the hot spot outside", with_word(chunk + 24, 3)},
      {"pixels cut short", good.substr(0, good.size() - 1)},
      {"no image", with_word(16, 0xfffe0001)},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(w32::screen::read_xcursor(bytes, 24)) << what;
}

// The desktop's theme, in a folder of its own named by XCURSOR_PATH.
class CursorTheme : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    icons_ = fs::path(::testing::TempDir()) / ("icons_" + std::to_string(getpid()));
    fs::remove_all(icons_);
    fs::create_directories(icons_);
    setenv("XCURSOR_PATH", icons_.c_str(), 1);
    // Matches the nominal size of the cursors the tests write. These variables stay set in the
    // process afterwards, and each test chooses XCURSOR_THEME itself.
    setenv("XCURSOR_SIZE", "24", 1);
  }
  void TearDown() override { fs::remove_all(icons_); }

  void write(const std::string& relative, const std::string& bytes) {
    const fs::path path = icons_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  fs::path icons_;
};

// The chosen theme has no cursors of its own and its first parent does not exist, so the search
// has to go on to the second. There one diagonal is found under each of two naming styles.
TEST_F(CursorTheme, FollowsTheThemesItInheritsToTheirDoubleArrows) {
  write("desk/index.theme", "[Icon Theme]\nName=Desk\nInherits=missing, base\n");
  write("base/cursors/nwse-resize", xcursor_file({square(24, 0xFF0000AA)}));
  write("base/cursors/size_bdiag", xcursor_file({square(24, 0xFF0000BB)}));
  setenv("XCURSOR_THEME", "desk", 1);
  const std::optional<CursorImage> nwse = w32::screen::sizing_cursor_image(32642);
  const std::optional<CursorImage> nesw = w32::screen::sizing_cursor_image(32643);
  ASSERT_TRUE(nwse && nesw);
  EXPECT_EQ(nwse->argb.front(), 0xFF0000AAu);
  EXPECT_EQ(nesw->argb.front(), 0xFF0000BBu) << "the older name serves where the newer is missing";
}

// A theme that inherits itself must not loop forever, and a name with a path in it or without a
// folder must yield no theme cursor. The corner cursor in the default theme must not stand in for
// a double arrow either.
TEST_F(CursorTheme, WithoutAThemeTheArrowsAreDrawn) {
  write("loop/index.theme", "[Icon Theme]\nInherits=loop\n");
  write("default/cursors/top_left_corner", xcursor_file({square(24, 0xFF0000CC)}));
  for (const char* theme : {"loop", "../icons", "nothing"}) {
    setenv("XCURSOR_THEME", theme, 1);
    const std::optional<CursorImage> image = w32::screen::sizing_cursor_image(32642);
    ASSERT_TRUE(image) << theme;
    EXPECT_EQ(image->argb, w32::screen::drawn_diagonal_arrow(false).argb) << theme;
  }
}

TEST(SizingCursor, OnlyTheDiagonalsAreDrawnHere) {
  for (int id : {0, 32512, 32513, 32644, 32645, 32646, 32649}) EXPECT_FALSE(w32::screen::sizing_cursor_image(id)) << id;
}

// The drawn NW-SE arrow lies along the diagonal: it is the same mirrored
// across it, reaches both of its corners with a head, and leaves the other
// two corners clear, as a corner piece would not.
TEST(SizingCursor, TheDrawnArrowsAreDiagonalDoubleArrows) {
  const CursorImage nwse = w32::screen::drawn_diagonal_arrow(false);
  const CursorImage nesw = w32::screen::drawn_diagonal_arrow(true);
  const int n = nwse.width;
  ASSERT_EQ(nwse.height, n);
  // Indexes both images by the width of the first, so it relies on the two having the same size.
  auto at = [n](const CursorImage& image, int x, int y) { return image.argb[y * n + x]; };
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Swapping x and y mirrors across the NW-SE diagonal, which must leave that arrow unchanged.
      EXPECT_EQ(at(nwse, x, y), at(nwse, y, x)) << x << "," << y;
      // The other arrow is the first one flipped left to right: its top right pixel equals the
      // first one's top left.
      EXPECT_EQ(at(nesw, x, y), at(nwse, n - 1 - x, y)) << x << "," << y;
    }
  }
  const std::uint32_t black = 0xFF000000, white = 0xFFFFFFFF;
  EXPECT_EQ(at(nwse, 1, 1), black);
  EXPECT_EQ(at(nwse, n - 2, n - 2), black);
  EXPECT_EQ(at(nwse, n / 2, n / 2), black);
  // The white outline takes the outermost pixel, so the black of the arrowhead begins at (1, 1).
  EXPECT_EQ(at(nwse, 0, 0), white) << "outlined";
  EXPECT_EQ(at(nwse, 1, n / 2), 0u) << "a head, not an edge";
  EXPECT_EQ(at(nwse, n - 2, 1), 0u);
  EXPECT_EQ(at(nwse, 1, n - 2), 0u);
  EXPECT_EQ(nwse.hot_x, n / 2);
  EXPECT_EQ(nwse.hot_y, n / 2);
}

}  // namespace
