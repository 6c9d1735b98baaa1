// A font as drawn: a FreeType face found by FontLookup, sized in pixels,
// with the metrics GetTextMetricsA reports and a cache of rendered glyphs.
// Faces are shared by every HFONT that asks for the same thing.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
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
  // The glyph of an ANSI (Windows-1252) character, rendered the first time.
  const Glyph& glyph(unsigned char c) {
    const Glyph* g = glyphs_[c].get();
    return g ? *g : render(c);
  }
  // Its advance, measured the first time.
  int advance(unsigned char c) {
    const int known = advances_[c];
    return known != kUnmeasured ? known : measure(c);
  }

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
  static constexpr int kUnmeasured = INT_MIN;
  static constexpr std::array<int, 256> unmeasured() {
    std::array<int, 256> all{};
    all.fill(kUnmeasured);
    return all;
  }
  const Glyph& render(unsigned char c);
  void render_into(unsigned char c, Glyph& g);
  int measure(unsigned char c);

  std::array<std::unique_ptr<Glyph>, 256> glyphs_;
  std::array<int, 256> advances_ = unmeasured();  // of the characters measured or rendered
};

}  // namespace w32::gdi
