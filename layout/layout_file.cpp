#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "layout/layout.h"

#ifdef _WIN32
#include <io.h>
#define fsync _commit
#else
#include <unistd.h>
#endif

#ifndef O_BINARY
#define O_BINARY 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif

namespace m_Layout {

namespace {

namespace fs = std::filesystem;

// Far more than any arrangement of windows needs; a larger file is not a layout.
constexpr long long MaxFileBytes = 16 << 20;
// Links are followed as the system does, up to its own limit.
constexpr int MaxLinkHops = 40;

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::string Because() { return std::string(" (") + std::strerror(errno) + ")"; }

LayoutError NotALayoutFile(const std::string& path, fs::file_type type) {
  std::string what = "not a regular file";
  if (type == fs::file_type::directory) what = "a directory";
  if (type == fs::file_type::fifo) what = "a FIFO (named pipe)";
  if (type == fs::file_type::socket) what = "a socket";
  if (type == fs::file_type::character) what = "a character device";
  if (type == fs::file_type::block) what = "a block device";
  return {0, Quoted(path) + " is " + what + ", not a layout file"};
}

LayoutError TooLarge(const std::string& path) {
  return {0, Quoted(path) + " is larger than a layout can be (" + std::to_string(MaxFileBytes >> 20) + " MiB)"};
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int get() const { return fd_; }
  bool Close() {
    const bool closed = fd_ < 0 || close(fd_) == 0;
    fd_ = -1;
    return closed;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const auto wrote = write(fd, text.data() + done, static_cast<unsigned>(std::min<size_t>(text.size() - done, 1 << 20)));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// The file a chain of symbolic links ends at, which a save replaces.
std::optional<fs::path> LinkTarget(const std::string& path) {
  fs::path target = path;
  std::error_code failed;
  for (int hop = 0; hop < MaxLinkHops; ++hop) {
    if (!fs::is_symlink(fs::symlink_status(target, failed))) return target;
    const fs::path next = fs::read_symlink(target, failed);
    if (failed) return std::nullopt;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return std::nullopt;
}

// A temporary file beside the target, made anew under a name nobody could
// have guessed: whatever already has the name, a planted link included, makes
// the open fail instead of being written through.
int CreateBeside(const fs::path& target, std::string& made) {
  std::mt19937_64 random(std::random_device{}() ^
                         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.new", static_cast<unsigned long long>(random()));
    made = target.string() + suffix;
    const int fd = open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_BINARY | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The rename itself reaches the disk with the folder's entry.
void SyncFolderOf(const fs::path& target) {
#ifndef _WIN32
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  Descriptor directory(open(folder.c_str(), O_RDONLY | O_CLOEXEC));
  if (directory.get() >= 0) fsync(directory.get());
#endif
}

// Writes the text beside the target, flushes it to the disk and renames it
// over the target, so the target is always either the old file or the new one.
std::optional<LayoutError> ReplaceFile(const std::string& path, const std::string& text) {
  const std::optional<fs::path> target = LinkTarget(path);
  if (!target) return LayoutError{0, "cannot follow the links of " + Quoted(path)};
  std::error_code failed;
  const fs::file_status status = fs::symlink_status(*target, failed);
  const bool exists = status.type() != fs::file_type::not_found;
  if (exists && status.type() != fs::file_type::regular) return NotALayoutFile(path, status.type());
  constexpr fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if (exists && ((status.permissions() & writable) == fs::perms::none || access(target->string().c_str(), W_OK) != 0))
    return LayoutError{0, Quoted(path) + " is read-only: the layout is not saved there"};

  std::string temporary;
  Descriptor file(CreateBeside(*target, temporary));
  if (file.get() < 0) return LayoutError{0, "cannot write a file beside " + Quoted(path) + Because()};
  bool written = WriteAll(file.get(), text);
#ifndef _WIN32
  // The new file keeps the mode of the one it replaces, and its owner where
  // the program may give it away (a save by root of a user's file).
  struct stat old {};
  if (written && exists && stat(target->string().c_str(), &old) == 0) {
    written = (fchown(file.get(), old.st_uid, old.st_gid) == 0 || errno == EPERM) &&
              fchmod(file.get(), old.st_mode & 07777) == 0;
  }
#endif
  written = written && fsync(file.get()) == 0;
  written = file.Close() && written;
  if (written) {
    fs::rename(temporary, *target, failed);  // replaces the old file in one step
    if (!failed) {
      SyncFolderOf(*target);
      return std::nullopt;
    }
  }
  const std::string reason = written ? " (" + failed.message() + ")" : Because();
  fs::remove(temporary, failed);
  return LayoutError{0, (written ? "cannot put the new layout in place of " : "cannot write ") + Quoted(path) + reason};
}

}  // namespace

std::optional<std::string> ReadLayoutFile(const std::string& path, LayoutError& error) {
  std::error_code failed;
  const fs::file_status status = fs::status(path, failed);
  if (status.type() != fs::file_type::regular && status.type() != fs::file_type::not_found &&
      status.type() != fs::file_type::none) {
    error = NotALayoutFile(path, status.type());
    return std::nullopt;
  }
  // Opened without waiting, so that a FIFO put in the file's place meanwhile
  // is refused below instead of blocking the program.
  Descriptor file(open(path.c_str(), O_RDONLY | O_BINARY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) {
    error = {0, "cannot open " + Quoted(path) + Because()};
    return std::nullopt;
  }
  struct stat info {};
  if (fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    error = {0, Quoted(path) + " is not a regular file, not a layout file"};
    return std::nullopt;
  }
  if (info.st_size > MaxFileBytes) {
    error = TooLarge(path);
    return std::nullopt;
  }
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const auto got = read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = {0, "cannot read " + Quoted(path) + Because()};
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<size_t>(got));
    if (static_cast<long long>(text.size()) > MaxFileBytes) {
      error = TooLarge(path);
      return std::nullopt;
    }
  }
  return text;
}

RestoreResult RestoreLayoutFile(const std::string& path, std::span<const HWND> containers, const WindowKey& key) {
  RestoreResult result;
  LayoutError error;
  const std::optional<std::string> text = ReadLayoutFile(path, error);
  if (!text) {
    result.error = error;
    return result;
  }
  return RestoreLayout(containers, *text, key);
}

std::optional<LayoutError> SaveLayoutFile(const std::string& path, std::span<const HWND> containers,
                                          const WindowKey& key) {
  SaveResult saved = SaveLayout(containers, key);
  if (saved.error) return saved.error;
  return ReplaceFile(path, saved.text);
}

}  // namespace m_Layout
