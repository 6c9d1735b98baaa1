// A font as drawn: a FreeType face found by FontLookup, sized in pixels,
// with the metrics GetTextMetricsA reports and a cache of rendered glyphs.
// Faces are shared by every HFONT that asks for the same thing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "windows.h"

namespace w32::gdi {

// The faces behind the stock fonts.
extern const char kSystemFace[];
extern const char kGuiFace[];
extern const char kFixedFace[];

struct Glyph {
  int left = 0;  // from the pen position to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0;
  int height = 0;
  int advance = 0;
  std::vector<uint8_t> coverage;  // width * height, 0..255
};

class FontFace {
 public:
  struct Metrics {
    int ascent = 0;
    int descent = 0;
    int internal_leading = 0;
    int external_leading = 0;
    int ave_char_width = 0;
    int max_char_width = 0;
    int weight = FW_NORMAL;
    int overhang = 0;
    bool italic = false;
    bool fixed_pitch = false;
    int underline_offset = 0;  // below the baseline
    int underline_thickness = 1;
    int strikeout_offset = 0;  // above the baseline
    int height() const { return ascent + descent; }
  };

  ~FontFace();
  const Metrics& metrics() const { return metrics_; }
  const std::string& family() const { return family_; }
  // The glyph of an ANSI (Windows-1252) character.
  const Glyph& glyph(unsigned char c);
  int advance(unsigned char c);

  // The shared face for a logical font; never null: a face that cannot be
  // found falls back to another installed one.
  static std::shared_ptr<FontFace> realize(const LOGFONTA& log);
  // Lets the font library go once the last face in use has gone.
  static void release_all();

 private:
  struct Impl;
  FontFace() = default;
  std::unique_ptr<Impl> impl_;
  Metrics metrics_;
  std::string family_;
  std::array<std::unique_ptr<Glyph>, 256> glyphs_;
  std::array<std::optional<int>, 256> advances_;  // of characters measured but not drawn
};

}  // namespace w32::gdi
