// Which font files stand for a logical font: the system's font configuration
// asked once, its answers kept between runs (see font_match_cache.h).
#pragma once

#include <vector>

#include "gdi/font_match_cache.h"
#include "windows.h"

namespace w32::gdi {

class FontLookup {
 public:
  // With the answers kept in the user's cache folder.
  FontLookup();
  explicit FontLookup(FontMatchCache cache) : cache_(std::move(cache)) {}

  // Candidate font files for a request, best first: the named (or stand-in)
  // family, then the generic family, so something installed always answers.
  std::vector<FontMatch> candidates(const LOGFONTA& log);

 private:
  FontMatchCache cache_;
};

}  // namespace w32::gdi
