/*
 * Moves layout text between disk and the in-memory functions RestoreLayout and SaveLayout.
 * Restoring reads the whole file first and goes on to the windows only with its text in hand.
 * Saving builds the whole text first, writes it to a neighbouring file and then renames that over
 * the target, so a failure before the rename leaves the old layout as it was.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "layout/layout.h"

namespace m_Layout {

namespace {

// Far more than any arrangement of windows needs; a larger file is not a layout.
constexpr std::streamoff MaxFileBytes = 16 << 20;

}  // namespace

std::optional<std::string> ReadLayoutFile(const std::string& path, LayoutError& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = {0, "cannot open '" + path + "'"};
    return std::nullopt;
  }
  // The position at the end is the size, so an oversized file is refused before its contents are
  // loaded; exactly 16 MiB still passes.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size > MaxFileBytes) {
    error = {0, "'" + path + "' is larger than a layout can be (" + std::to_string(MaxFileBytes >> 20) + " MiB)"};
    return std::nullopt;
  }
  in.seekg(0);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    error = {0, "cannot read '" + path + "'"};
    return std::nullopt;
  }
  return text.str();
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
  const std::string partial = path + ".new";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << saved.text;
    // Closing flushes the buffer, so the check below also sees a write that fails this late; it
    // covers a failed open too.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      return LayoutError{0, "cannot write '" + partial + "'"};
    }
  }
  std::error_code failed;
  std::filesystem::rename(partial, path, failed);  // replaces the old file in one step
  if (!failed) return std::nullopt;
  std::filesystem::remove(partial, failed);
  return LayoutError{0, "cannot put the new layout in place of '" + path + "'"};
}

}  // namespace m_Layout
