/*
 * Keeps font answers in a small text file: a heading line that ends in the setup's fingerprint,
 * then one line of ten tab-separated fields for each entry. The constructor reads the file and
 * ignores it unless the heading matches exactly. Lookups then work on the entries in memory,
 * checking the font file's time and size before an answer is given. Storing only marks the cache
 * as changed; saving writes the whole file anew and renames it into place.
 */
#include "gdi/font_match_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace w32::gdi {
namespace {

// The fingerprint follows on the same line, so one comparison turns away both another format and
// another setup.
constexpr std::string_view kHeading = "font-matches 1 ";
// Far more than the faces a program asks for; a file grown past this is not ours.
constexpr size_t kMostEntries = 256;
constexpr long long kLargestFile = 1 << 20;

// An unset variable and an empty one give the same result.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// An XDG base folder: the variable when it names an absolute path, else the
// folder below home; empty without a home.
std::string base_folder(const char* variable, const char* below_home) {
  // A relative value is passed over as if the variable were unset.
  std::string value = environment(variable);
  if (value.starts_with('/')) return value;
  const std::string home = environment("HOME");
  return home.starts_with('/') ? home + "/" + below_home : std::string();
}

long long modified_ns(const struct stat& st) {
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

// Gives one part more than there are separators: "a\n" split at the newline gives "a" and "". The
// parts point into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

template <typename Number>
bool parse(std::string_view text, Number& out) {
  // The number must take up the whole field: "12x" and an empty field both fail.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

bool parse_flag(std::string_view text, bool& out) {
  if (text != "0" && text != "1") return false;
  out = text == "1";
  return true;
}

// A field the file's lines and columns can hold.
bool storable(const std::string& text) { return text.find_first_of("\t\n") == std::string::npos; }

std::string read_whole(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return {};
  std::string bytes;
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLargestFile) {
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    // A read may return fewer bytes than asked for, so it is repeated. If the file shrank
    // meanwhile, the resize below trims the unread tail.
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    bytes.resize(done);
  }
  close(fd);
  return bytes;
}

// The folder that will hold path, made (private to the user) where missing,
// with the one above it.
bool make_folder_of(const std::string& path, int depth = 0) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return false;
  const std::string folder = path.substr(0, slash);
  // A folder that already exists is fine. With ENOENT the parent is made first and this folder
  // tried again, but only one level up: for a/b/c/file with just a present, b and then c are made;
  // with a missing too, it fails.
  if (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) return true;
  return errno == ENOENT && depth < 1 && make_folder_of(folder, depth + 1) && mkdir(folder.c_str(), 0700) == 0;
}

// Replaces the file at path by one holding bytes, whole or not at all: other
// programs may read or write it at the same time.
bool write_whole(const std::string& path, const std::string& bytes) {
  if (!make_folder_of(path)) return false;
  // The temporary file lies in the same folder so that rename stays within one file system and
  // replaces the old file in one step. The process id keeps two programs from writing to the same
  // temporary file.
  const std::string temporary = path + "." + std::to_string(getpid()) + ".tmp";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  // Some write errors are reported only by close, so its result counts before the old file is
  // replaced.
  const bool written = close(fd) == 0 && done == bytes.size();
  if (written && rename(temporary.c_str(), path.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

}  // namespace

FontMatchCache::FontMatchCache(std::string path, std::string fingerprint)
    : path_(std::move(path)), fingerprint_(std::move(fingerprint)) {
  read();
}

void FontMatchCache::read() {
  if (path_.empty()) return;
  const std::string bytes = read_whole(path_);
  const std::vector<std::string_view> lines = split(bytes, '\n');
  if (lines.empty() || lines.front() != std::string(kHeading) + fingerprint_) return;
  for (size_t i = 1; i < lines.size() && entries_.size() < kMostEntries; ++i) {
    const std::vector<std::string_view> f = split(lines[i], '\t');
    // The empty part after the last newline has one field and is dropped here, as is a line with
    // columns missing or added.
    if (f.size() != 10) continue;
    Entry e;
    e.request.family = f[0];
    e.match.file = f[3];
    e.match.family = f[7];
    // A field that does not parse costs only its own line; the remaining lines are still read.
    if (!parse_flag(f[1], e.request.bold) || !parse_flag(f[2], e.request.italic) || !parse(f[4], e.match.index) ||
        !parse_flag(f[5], e.match.bold) || !parse_flag(f[6], e.match.slanted) || !parse(f[8], e.modified_ns) ||
        !parse(f[9], e.size) || !e.match.file.starts_with('/'))
      continue;
    entries_.push_back(std::move(e));
  }
}

std::optional<FontMatch> FontMatchCache::find(const FontRequest& request) const {
  for (const Entry& e : entries_) {
    if (e.request != request) continue;
    struct stat st {};
    // A font file that was removed, replaced or touched makes this a miss. The outdated entry
    // stays until store() replaces it with a new answer for the same request.
    if (stat(e.match.file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || modified_ns(st) != e.modified_ns ||
        st.st_size != e.size)
      return std::nullopt;
    return e.match;
  }
  return std::nullopt;
}

void FontMatchCache::store(const FontRequest& request, const FontMatch& match) {
  struct stat st {};
  // A tab or newline inside a field would shift the columns when the file is read back, so such an
  // answer is not kept.
  if (!storable(request.family) || !storable(match.family) || !storable(match.file) ||
      !match.file.starts_with('/') || stat(match.file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return;
  // Dropping the earlier answer keeps one entry per request. New ones go to the end, so when the
  // cache is full the one erased at the front is the one stored longest ago.
  std::erase_if(entries_, [&](const Entry& e) { return e.request == request; });
  if (entries_.size() >= kMostEntries) entries_.erase(entries_.begin());
  entries_.push_back(Entry{request, match, modified_ns(st), static_cast<long long>(st.st_size)});
  changed_ = true;
}

void FontMatchCache::save() {
  if (!changed_ || path_.empty()) return;
  std::string bytes = std::string(kHeading) + fingerprint_ + "\n";
  for (const Entry& e : entries_) {
    bytes += e.request.family + "\t" + (e.request.bold ? "1" : "0") + "\t" + (e.request.italic ? "1" : "0") + "\t" +
             e.match.file + "\t" + std::to_string(e.match.index) + "\t" + (e.match.bold ? "1" : "0") + "\t" +
             (e.match.slanted ? "1" : "0") + "\t" + e.match.family + "\t" + std::to_string(e.modified_ns) + "\t" +
             std::to_string(e.size) + "\n";
  }
  // After a failed write changed_ stays set, so the next save() tries again.
  if (write_whole(path_, bytes)) changed_ = false;
}

std::string default_font_match_cache_path() {
  const std::string cache = base_folder("XDG_CACHE_HOME", ".cache");
  return cache.empty() ? std::string() : cache + "/brisquel/font-matches";
}

std::string font_setup_fingerprint() {
  // What the configuration reads from the environment: where its files are,
  // the languages it prefers, the folders below home it looks in.
  static const char* const variables[] = {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "FC_LANG",
                                          "LC_ALL", "LC_CTYPE", "LANG", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                          "XDG_CACHE_HOME"};
  std::string state;
  // The null after each value keeps neighbours apart: "ab" then "" differs from "a" then "b".
  for (const char* name : variables) state += environment(name) + '\0';
  // Its files and folders, the system's and the user's, the font folders and
  // the caches it rewrites when a font folder changes.
  const std::string config = base_folder("XDG_CONFIG_HOME", ".config");
  const std::string data = base_folder("XDG_DATA_HOME", ".local/share");
  const std::string cache = base_folder("XDG_CACHE_HOME", ".cache");
  const std::string home = environment("HOME");
  const std::string paths[] = {
      "/etc/fonts", "/etc/fonts/fonts.conf", "/etc/fonts/conf.d", "/etc/fonts/local.conf", "/var/cache/fontconfig",
      "/usr/share/fonts", "/usr/local/share/fonts", config + "/fontconfig", config + "/fontconfig/fonts.conf",
      config + "/fontconfig/conf.d", data + "/fonts", cache + "/fontconfig", home + "/.fonts.conf",
      home + "/.fonts.conf.d", home + "/.fonts"};
  for (const std::string& path : paths) {
    struct stat st {};
    // A folder's modification time moves when an entry in it is added, removed or renamed, so
    // device, inode, time and size notice such changes without listing it.
    if (path.starts_with('/') && stat(path.c_str(), &st) == 0)
      state += std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(modified_ns(st)) +
               ":" + std::to_string(st.st_size);
    // Added for an absent path too, so that a path appearing or vanishing changes the state at its
    // own place.
    state += '\0';
  }
  // FNV-1a: a change anywhere changes the digest.
  uint64_t hash = 14695981039346656037ULL;
  for (unsigned char c : state) hash = (hash ^ c) * 1099511628211ULL;
  // Sixteen hex digits and the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace w32::gdi
