/*
 * Finds a cursor picture in the theme folders and decodes it from Xcursor bytes. theme_cursor runs
 * one ThemeSearch, whose find reads candidate files and passes their bytes to read_xcursor; that
 * picks the table entry nearest in size, and read_image turns its pixels into a CursorImage. A
 * missing or malformed file comes back as an empty string or nullopt, so the search simply moves
 * on to the next candidate.
 */
#include "screen/xcursor_theme.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace w32::screen {
namespace {

constexpr std::uint32_t kMagic = 0x72756358;  // "Xcur"
constexpr std::uint32_t kImageType = 0xfffd0002;
constexpr std::uint32_t kImageHeader = 36;
constexpr std::uint32_t kLargestSide = 0x7fff;
constexpr int kDefaultSize = 24;
constexpr int kDeepestInheritance = 8;

// Little-endian 32-bit words at byte offsets, every read checked against the end.
class Words {
 public:
  explicit Words(std::string_view bytes) : bytes_(bytes) {}
  bool has(std::uint64_t offset, std::uint64_t count) const { return offset + 4 * count <= bytes_.size(); }
  // Does no bounds check itself: has() must already have covered the offset.
  std::uint32_t at(std::uint64_t offset) const {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes_[offset + i]);
    return v;
  }

 private:
  std::string_view bytes_;
};

// Divides each colour by alpha, with a / 2 added to round to nearest: alpha 0x80 and colour 0x40
// give (64 * 255 + 64) / 128 = 128. A colour greater than its alpha would exceed 255 and spill
// into the next channel, hence the cap.
std::uint32_t unpremultiplied(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 0) return 0;
  auto channel = [&](int shift) {
    const std::uint32_t c = (argb >> shift) & 0xFF;
    const std::uint32_t straight = (c * 255 + a / 2) / a;
    return (straight > 255 ? 255 : straight) << shift;
  };
  return (a << 24) | channel(16) | channel(8) | channel(0);
}

std::optional<CursorImage> read_image(const Words& words, std::uint64_t at) {
  if (!words.has(at, kImageHeader / 4) || words.at(at) != kImageHeader || words.at(at + 4) != kImageType) return {};
  const std::uint32_t width = words.at(at + 16), height = words.at(at + 20);
  const std::uint32_t hot_x = words.at(at + 24), hot_y = words.at(at + 28);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide || hot_x > width || hot_y > height)
    return {};
  const std::uint64_t count = std::uint64_t{width} * height;
  // Checked before reserve, so a header claiming a huge picture cannot cause an allocation larger
  // than the file's bytes justify.
  if (!words.has(at + kImageHeader, count)) return {};
  CursorImage image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.hot_x = static_cast<int>(hot_x);
  image.hot_y = static_cast<int>(hot_y);
  image.argb.reserve(count);
  for (std::uint64_t i = 0; i < count; ++i) image.argb.push_back(unpremultiplied(words.at(at + kImageHeader + 4 * i)));
  return image;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
}

// Empty pieces are dropped: "a::b" gives "a" and "b", and an empty text gives nothing.
std::vector<std::string> split(const std::string& text, const char* separators) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::vector<std::string> search_path() {
  std::string path = environment("XCURSOR_PATH");
  if (path.empty()) path = "~/.local/share/icons:~/.icons:/usr/share/icons:/usr/share/pixmaps";
  std::vector<std::string> dirs = split(path, ":");
  const std::string home = environment("HOME");
  for (std::string& dir : dirs) {
    // Without HOME the entry becomes blank, and find skips blank folders. substr(1) keeps the
    // slash, so "~/.icons" under "/h" becomes "/h/.icons".
    if (dir.starts_with("~/")) dir = home.empty() ? std::string() : home + dir.substr(1);
  }
  return dirs;
}

// atoi gives 0 for unset or non-numeric text, which falls back to the default like any size
// outside 1 to 512.
int wanted_size() {
  const int size = std::atoi(environment("XCURSOR_SIZE").c_str());
  return size > 0 && size <= 512 ? size : kDefaultSize;
}

// A theme is a folder name: one that could leave the icon folders is none.
bool plausible_theme(const std::string& theme) {
  return !theme.empty() && theme.find('/') == std::string::npos && theme != "." && theme != "..";
}

class ThemeSearch {
 public:
  ThemeSearch() : dirs_(search_path()), size_(wanted_size()) {}

  std::optional<CursorImage> find(const std::string& theme, const std::vector<std::string>& names, int depth = 0) {
    // The visited set ends inheritance cycles and keeps a theme from being searched twice, even
    // across separate find calls on one object.
    if (!plausible_theme(theme) || depth > kDeepestInheritance || !visited_.insert(theme).second) return {};
    // Names are the outer loop, so an earlier name in the last folder beats a later name in the
    // first. Parents are tried only after every name has failed in this theme.
    for (const std::string& name : names) {
      for (const std::string& dir : dirs_) {
        if (dir.empty()) continue;
        const std::string bytes = read_file(dir + "/" + theme + "/cursors/" + name);
        if (auto image = read_xcursor(bytes, size_)) return image;
      }
    }
    for (const std::string& dir : dirs_) {
      if (dir.empty()) continue;
      for (const std::string& parent : inherited(dir + "/" + theme + "/index.theme")) {
        if (auto image = find(parent, names, depth + 1)) return image;
      }
    }
    return {};
  }

 private:
  // Takes the first line starting with Inherits that has an equals sign; "Inherits = a, b" gives
  // "a" and "b". The \r separator copes with CRLF files.
  static std::vector<std::string> inherited(const std::string& index_path) {
    std::istringstream index(read_file(index_path));
    for (std::string line; std::getline(index, line);) {
      if (line.starts_with("Inherits")) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) return split(line.substr(equals + 1), ",; \t\r");
      }
    }
    return {};
  }

  std::vector<std::string> dirs_;
  int size_;
  std::set<std::string> visited_;
};

}  // namespace

std::optional<CursorImage> read_xcursor(std::string_view bytes, int size) {
  const Words words(bytes);
  if (!words.has(0, 4) || words.at(0) != kMagic) return {};
  const std::uint64_t header = words.at(4), entries = words.at(12);
  // The table may not overlap the four leading words, and all its 12-byte entries must fit, which
  // makes the reads in the loop valid.
  if (header < 16 || !words.has(header, 3 * entries)) return {};
  std::optional<std::uint64_t> best;
  std::uint32_t best_distance = 0;
  for (std::uint64_t i = 0; i < entries; ++i) {
    const std::uint64_t entry = header + 12 * i;
    if (words.at(entry) != kImageType) continue;
    const std::uint32_t nominal = words.at(entry + 4);
    // Subtracts the smaller from the larger, since unsigned values would wrap. On a tie the
    // earlier entry stays: for size 24, entries of 16 and 32 are both 8 away.
    const std::uint32_t distance = nominal > static_cast<std::uint32_t>(size) ? nominal - size : size - nominal;
    if (!best || distance < best_distance) {
      best = words.at(entry + 8);
      best_distance = distance;
    }
  }
  if (!best) return {};
  // The offset comes straight from the file; read_image checks it.
  return read_image(words, *best);
}

std::optional<CursorImage> theme_cursor(const std::vector<std::string>& names) {
  ThemeSearch search;
  const std::string theme = environment("XCURSOR_THEME");
  if (auto image = search.find(theme, names)) return image;
  // An unset XCURSOR_THEME is rejected as a theme name, so the search starts here. If the first
  // search already went through "default", this returns nullopt at once.
  return search.find("default", names);
}

}  // namespace w32::screen
