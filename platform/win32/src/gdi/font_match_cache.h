// The font files the system's font configuration named for the families asked
// for, kept in a file between runs. An answer holds while the setup it came
// from (the configuration's files and folders, the font folders, the
// environment the configuration reads) and its font file are as they were;
// anything else, a missing or damaged file included, is simply not found.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace w32::gdi {

struct FontRequest {
  std::string family;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontRequest&) const = default;
};

struct FontMatch {
  std::string file;
  int index = 0;         // of the face within the file
  bool bold = false;     // the face is drawn bold by its designer
  bool slanted = false;  // italic or oblique by its designer
  std::string family;
  bool operator==(const FontMatch&) const = default;
};

class FontMatchCache {
 public:
  // The answers kept in the file at path for the setup fingerprint names
  // (see font_setup_fingerprint); an empty path keeps them in memory only.
  FontMatchCache(std::string path, std::string fingerprint);

  std::optional<FontMatch> find(const FontRequest& request) const;
  // Takes the answer for request, written to the file by save().
  void store(const FontRequest& request, const FontMatch& match);
  // Rewrites the file when something was stored since it was read; a file
  // that cannot be written leaves the answers in memory.
  void save();

 private:
  struct Entry {
    FontRequest request;
    FontMatch match;
    long long modified_ns = 0;  // of the font file when it answered
    long long size = 0;
  };
  void read();

  std::string path_;
  std::string fingerprint_;
  std::vector<Entry> entries_;
  bool changed_ = false;
};

// Where the answers are kept for this user: the brisquel folder of the user's
// cache folder; empty when there is no home to find it from.
std::string default_font_match_cache_path();

// A digest of everything the configuration's answers hang on that can be
// checked without loading it.
std::string font_setup_fingerprint();

}  // namespace w32::gdi
