// The font configuration's answers kept between runs: found again while the
// setup and the font file are as they were, never from a damaged file, and
// text drawn the same whatever state the file is in.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gdi/font_lookup.h"
#include "gdi/font_match_cache.h"
#include "support/boot.h"
#include "win32_host.h"
#include "windows.h"

namespace {

namespace fs = std::filesystem;
using w32::gdi::FontLookup;
using w32::gdi::FontMatch;
using w32::gdi::FontMatchCache;
using w32::gdi::FontRequest;

// Checks that a saved font answer survives into a new FontMatchCache, that stale or damaged
// entries are refused, and that FontLookup and drawn text come out the same with or without the
// file. SetUp makes a folder for the process with a small file posing as a font and a cache path
// whose parent folders do not exist yet. Most checks write through one cache object and read
// through a second one on the same path, so a hit must have come from the file. An entry depends
// on the font file's time and size, which is why tests alter that file to force a miss.
class FontMatchCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("font_match_cache_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    font_file_ = (folder_ / "Face.ttf").string();
    write(font_file_, "not really a font, but a file with a time and a size");
    path_ = (folder_ / "cache" / "brisquel" / "font-matches").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  static void write(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file when
    // the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  FontMatch match() const { return FontMatch{font_file_, 2, true, false, "Face"}; }
  // A cache at path_ holding the answer for request, saved.
  void save_one(const FontRequest& request, const std::string& fingerprint = "setup") const {
    FontMatchCache cache(path_, fingerprint);
    // store() alone keeps the answer in this object; it takes save() to let another object on the
    // same path find it.
    cache.store(request, match());
    cache.save();
  }

  fs::path folder_;
  std::string font_file_;
  std::string path_;
  const FontRequest request_{"Some Family", true, false};
};

TEST_F(FontMatchCacheTest, AnAnswerSavedIsFoundByTheNextRunOnlyForTheSameRequest) {
  save_one(request_);
  FontMatchCache next(path_, "setup");
  EXPECT_EQ(next.find(request_), match());
  // Each of these requests differs from request_ in a single field, so every field has to take
  // part in the comparison.
  EXPECT_FALSE(next.find(FontRequest{"Some Family", false, false}));
  EXPECT_FALSE(next.find(FontRequest{"Some Family", true, true}));
  EXPECT_FALSE(next.find(FontRequest{"Other Family", true, false}));
}

TEST_F(FontMatchCacheTest, AChangedSetupOrFontFileIsAMiss) {
  save_one(request_);
  EXPECT_FALSE(FontMatchCache(path_, "another setup").find(request_));

  write(font_file_, "a font of another size");
  EXPECT_FALSE(FontMatchCache(path_, "setup").find(request_)) << "the font file was replaced";

  // Saved again for the file as it is now, so that the next miss can only come from the changed
  // time: the size stays the same.
  save_one(request_);
  const fs::file_time_type then = fs::last_write_time(font_file_);
  // Sets the time outright instead of rewriting the file, which could fall within the same tick of
  // a coarse file system clock.
  fs::last_write_time(font_file_, then + std::chrono::seconds(5));
  EXPECT_FALSE(FontMatchCache(path_, "setup").find(request_)) << "the font file was touched";

  save_one(request_);
  fs::remove(font_file_);
  EXPECT_FALSE(FontMatchCache(path_, "setup").find(request_)) << "the font file is gone";
}

TEST_F(FontMatchCacheTest, ADamagedFileAnswersNothingAndIsWrittenAfresh) {
  save_one(request_);
  const std::string good = read(path_);
  const std::string heading = good.substr(0, good.find('\n') + 1);
  // The saved entry's fields, without its line break.
  std::vector<std::string> fields;
  // The heading line and the final line break are cut off, which leaves the single entry with its
  // fields separated by tabs.
  std::istringstream entry(good.substr(heading.size(), good.size() - heading.size() - 1));
  for (std::string field; std::getline(entry, field, '\t');) fields.push_back(field);
  ASSERT_EQ(fields.size(), 10u);
  // Rebuilds the file with one field replaced, or with one appended when index is past the end:
  // line(10, ...) turns ten fields into eleven.
  auto line = [&](size_t index, const std::string& value) {
    std::vector<std::string> f = fields;
    if (index < f.size()) f[index] = value;
    else f.push_back(value);
    std::string out;
    // The tab is left out while out is empty, which works because the first field is not empty.
    for (const std::string& s : f) out += (out.empty() ? "" : "\t") + s;
    return heading + out + "\n";
  };
  const std::string damaged[] = {
      "",
      "garbage\n\t\t\t\n",
      heading,                                                             // no entries
      "font-matches 2 setup\n" + good.substr(heading.size()),             // another format
      good.substr(0, heading.size() + (good.size() - heading.size()) / 2),  // cut short
      line(1, "2"),                                                        // not a flag
      line(3, "Face.ttf"),                                                 // a relative path
      line(4, "x"),                                                        // not a number
      line(8, fields[8] + "s"),
      line(10, "one field too many"),
      std::string(4096, '\0'),
  };
  for (const std::string& bytes : damaged) {
    // Shortened because one of the inputs is 4096 bytes long.
    SCOPED_TRACE(bytes.substr(0, 80));
    write(path_, bytes);
    FontMatchCache cache(path_, "setup");
    EXPECT_FALSE(cache.find(request_));
    cache.store(request_, match());
    cache.save();
    // Equal to the last byte: nothing of the damaged contents is carried over, and the same answer
    // is written the same way each time.
    EXPECT_EQ(read(path_), good);
  }
}

TEST_F(FontMatchCacheTest, AnswersHoldInMemoryWhereTheFileCannotBeWritten) {
  // An ordinary file takes the name of the folder, so the folders below it cannot be created and
  // save() has nowhere to write.
  write((folder_ / "cache").string(), "a file where the folder would go");
  FontMatchCache cache(path_, "setup");
  cache.store(request_, match());
  cache.save();
  EXPECT_EQ(cache.find(request_), match());
  EXPECT_FALSE(FontMatchCache(path_, "setup").find(request_));
}

TEST_F(FontMatchCacheTest, NamesTheFileCannotHoldAreNotKept) {
  FontMatchCache cache(path_, "setup");
  // A tab separates fields and a line break ends an entry, so a name containing either would be
  // read back as something else.
  const FontRequest tabbed{"Some\tFamily", false, false};
  cache.store(tabbed, match());
  cache.store(request_, FontMatch{font_file_, 0, false, false, "Two\nLines"});
  // A relative path would mean another file once the working directory changed.
  cache.store(FontRequest{"Relative", false, false}, FontMatch{"Face.ttf", 0, false, false, "Face"});
  cache.save();
  EXPECT_FALSE(cache.find(tabbed));
  EXPECT_FALSE(cache.find(request_));
  EXPECT_FALSE(fs::exists(path_)) << "nothing was stored";
}

TEST_F(FontMatchCacheTest, TheLookupAnswersFromTheCacheWhatTheConfigurationAnswered) {
  LOGFONTA bold{};
  bold.lfHeight = -11;
  bold.lfWeight = FW_BOLD;
  std::strcpy(bold.lfFaceName, "MS Shell Dlg");
  // The answer to compare with, from a lookup that does not use path_.
  const std::vector<FontMatch> asked = FontLookup(FontMatchCache("", "setup")).candidates(bold);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(FontLookup(FontMatchCache(path_, "setup")).candidates(bold), asked) << "the first run, asking";
  // The test has not called save(): the lookup wrote the file on its own.
  EXPECT_TRUE(fs::exists(path_));
  EXPECT_EQ(FontLookup(FontMatchCache(path_, "setup")).candidates(bold), asked) << "the next, from the file";

  // What the file says, while it holds, is the answer: the configuration is not asked again.
  struct stat st {};
  ASSERT_EQ(stat(font_file_.c_str(), &st), 0);
  // The time in the form the file holds, whole nanoseconds: 5 seconds and 250 nanoseconds become
  // 5000000250.
  const std::string modified = std::to_string(st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec);
  std::istringstream lines(read(path_));
  std::string bytes;
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
    // The heading has a different number of fields and is copied unchanged.
    if (f.size() == 10) {
      // Points the entry at font_file_ and gives it that file's time and size, so that it still
      // counts as valid. The configuration would not name this file, so getting it back shows that
      // the entry was used.
      f[3] = font_file_;
      f[8] = modified;
      f[9] = std::to_string(st.st_size);
      line.clear();
      for (const std::string& field : f) line += (line.empty() ? "" : "\t") + field;
    }
    bytes += line + "\n";
  }
  write(path_, bytes);
  for (const FontMatch& m : FontLookup(FontMatchCache(path_, "setup")).candidates(bold)) EXPECT_EQ(m.file, font_file_);
}

// Text as drawn with the cache folder in each state: none yet, just written,
// damaged, unwritable.
class FontMatchCacheTextTest : public FontMatchCacheTest {
 protected:
  std::vector<DWORD> draw_text() {
    // Starts from a reset host, so that a call does not build on the screen and fonts of the call
    // before.
    Win32HostReset();
    testing_support::boot_headless(200, 60);
    HDC screen = GetDC(nullptr);
    HFONT bold = CreateFontA(-13, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "MS Shell Dlg");
    SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
    TextOutA(screen, 4, 4, "Text 123 Wg", 11);
    SelectObject(screen, bold);
    TextOutA(screen, 4, 24, "Bold 456 Wg", 11);
    // Takes the bold font out of the device context, since a selected font must not be deleted.
    SelectObject(screen, GetStockObject(SYSTEM_FONT));
    DeleteObject(bold);
    ReleaseDC(nullptr, screen);
    int w = 0, h = 0;
    const DWORD* p = Win32HostScreenPixels(&w, &h);
    // Copied before the reset below, as p points to pixels that belong to the host.
    std::vector<DWORD> pixels(p, p + static_cast<size_t>(w) * static_cast<size_t>(h));
    Win32HostReset();
    return pixels;
  }
};

TEST_F(FontMatchCacheTextTest, TextIsDrawnTheSameWhateverStateTheCacheIsIn) {
  const std::string cache_home = (folder_ / "cache").string();
  const std::string file = cache_home + "/brisquel/font-matches";
  // Set before the first drawing, so that the cache goes to the test's own folder and not to the
  // user's.
  ASSERT_EQ(setenv("XDG_CACHE_HOME", cache_home.c_str(), 1), 0);
  const std::vector<DWORD> first = draw_text();
  ASSERT_TRUE(fs::exists(file));
  // Takes the first pixel as background and wants more than 100 pixels that differ from it;
  // otherwise blank screens would pass the comparisons below.
  ASSERT_GT(first.size() - std::count(first.begin(), first.end(), first.front()), 100u) << "text was drawn";
  EXPECT_EQ(draw_text(), first) << "from the cache";
  // Keeps the first 40 bytes and ends in garbage, so the file begins like a good one.
  write(file, read(file).substr(0, 40) + "\tgarbage\n");
  EXPECT_EQ(draw_text(), first) << "from a damaged cache";
  fs::remove_all(cache_home);
  write(cache_home, "a file where the folder would go");
  EXPECT_EQ(draw_text(), first) << "with no cache to be had";
  // The folder goes away in TearDown, so later tests in this process must not be sent there.
  unsetenv("XDG_CACHE_HOME");
}

}  // namespace
