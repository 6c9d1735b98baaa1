/*
 * Turns a LOGFONTA into a FreeType face at one pixel size and works out its metrics, character
 * advances and coverage bitmaps. realize finds the candidate files, reuses a live face with the
 * same key or else opens the first candidate that loads, then fills in the metrics. Measuring and
 * rendering later load one character at a time through the same Impl::load, so both see the same
 * hinting, slant and emboldening. Candidate lists and known faces are kept in one Library that the
 * faces share.
 */
#include "gdi/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "gdi/font_lookup.h"

namespace w32::gdi {

const char kSystemFace[] = "System";
const char kGuiFace[] = "MS Shell Dlg";
const char kFixedFace[] = "Courier";

namespace {

// Windows-1252 to Unicode for the bytes that differ from Latin-1.
FT_ULong unicode_of(unsigned char c) {
  static const uint16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
  return c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c;
}

// FreeType and the faces in use. Every face holds the library, so it outlives
// them whatever order they go in.
struct Library {
  FT_Library ft = nullptr;
  // Weak, so the cache keeps no face alive; a strong pointer would also form a cycle, as each face
  // holds the Library.
  std::map<std::tuple<std::string, int, int, bool, bool, bool>, std::weak_ptr<FontFace>> faces;
  FontLookup lookup;
  // The candidates, by face name, boldness, italics and pitch and family.
  std::map<std::tuple<std::string, bool, bool, BYTE>, std::vector<FontMatch>> matches;
  Library() {
    if (FT_Init_FreeType(&ft)) ft = nullptr;
  }
  ~Library() {
    if (ft) FT_Done_FreeType(ft);
  }
};

std::shared_ptr<Library>& library() {
  static std::shared_ptr<Library> lib;
  if (!lib) lib = std::make_shared<Library>();
  return lib;
}

// Rounds up for a of zero or more and positive b: 7 over 2 gives 8 / 2 = 4.
int ceil_div(long long a, long long b) { return static_cast<int>((a + b - 1) / b); }

}  // namespace

struct FontFace::Impl {
  std::shared_ptr<Library> library;
  FT_Face face = nullptr;
  bool bold = false;    // synthesised
  bool oblique = false;  // synthesised
  bool mono = false;
  ~Impl() {
    // This runs before the members are destroyed, so library still keeps FreeType open while the
    // face is closed.
    if (face) FT_Done_Face(face);
  }

  // The face's glyph slot holding c, hinted, slanted and emboldened as the
  // font is drawn; nullptr when it cannot be loaded.
  FT_GlyphSlot load(unsigned char c) const {
    FT_UInt index = FT_Get_Char_Index(face, unicode_of(c));
    FT_Int32 flags = mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL;
    if (FT_Load_Glyph(face, index, flags) != 0) return nullptr;
    // The slot belongs to the face and the next load overwrites it, so callers take what they need
    // at once.
    FT_GlyphSlot slot = face->glyph;
    if (oblique) FT_GlyphSlot_Oblique(slot);
    if (bold) FT_GlyphSlot_Embolden(slot);
    return slot;
  }
  // Advances come in 64ths of a pixel and adding 32 rounds to the nearest: 480, or 7.5 pixels,
  // gives 512 >> 6 = 8.
  static int advance_of(FT_GlyphSlot slot) { return static_cast<int>((slot->advance.x + 32) >> 6); }
};

FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::realize(const LOGFONTA& log) {
  std::shared_ptr<Library> shared = library();
  Library& lib = *shared;
  auto query = std::make_tuple(std::string(log.lfFaceName, strnlen(log.lfFaceName, LF_FACESIZE)),
                               log.lfWeight >= FW_SEMIBOLD, log.lfItalic != 0, log.lfPitchAndFamily);
  auto known = lib.matches.find(query);
  if (known == lib.matches.end()) known = lib.matches.emplace(query, lib.lookup.candidates(log)).first;
  const std::vector<FontMatch>& found = known->second;

  const bool want_bold = log.lfWeight >= FW_SEMIBOLD, want_italic = log.lfItalic != 0;
  const bool mono = log.lfQuality == NONANTIALIASED_QUALITY;
  // The pixel size: a negative height is the em size, a positive one the cell
  // height, zero a default cell of 16 pixels. Absurd sizes are held to what a screen can show.
  const long long asked = std::clamp<long long>(log.lfHeight, -2048, 2048);
  const long long cell = asked == 0 ? 16 : asked;
  auto key = std::make_tuple(found.empty() ? std::string() : found.front().file,
                             found.empty() ? 0 : found.front().index, static_cast<int>(cell), want_bold, want_italic,
                             mono);
  // An entry whose face has gone fails to lock, and a new face then takes its place under the same
  // key.
  if (auto it = lib.faces.find(key); it != lib.faces.end())
    if (auto existing = it->second.lock()) return existing;

  FT_Face face = nullptr;
  FontMatch chosen;
  for (const FontMatch& m : found) {
    if (lib.ft && FT_New_Face(lib.ft, m.file.c_str(), m.index, &face) == 0) {
      chosen = m;
      break;
    }
    face = nullptr;
  }
  // These proportions also serve when no file opens: a cell of 16 gives ppem 14 (14.32 rounded),
  // ascent 13 and descent 3.
  int upem = 2048, win_ascent = 1854, win_descent = 434;
  if (face && face->units_per_EM) {
    upem = face->units_per_EM;
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
      win_ascent = os2->usWinAscent;
      win_descent = os2->usWinDescent;
    } else {
      win_ascent = face->ascender;
      win_descent = -face->descender;
    }
  }
  int ppem = cell < 0 ? static_cast<int>(-cell)
                      : std::max(1, static_cast<int>(std::lround(static_cast<double>(cell) * upem / (win_ascent + win_descent))));


  std::shared_ptr<FontFace> out(new FontFace());
  out->impl_ = std::make_unique<Impl>();
  Impl& impl = *out->impl_;
  impl.library = shared;
  impl.face = face;
  impl.mono = mono;
  impl.bold = want_bold && !chosen.bold;
  impl.oblique = want_italic && !chosen.slanted;
  out->family_ = chosen.family.empty() ? std::string("Sans") : chosen.family;

  Metrics& m = out->metrics_;
  if (cell > 0) {
    // A cell height asked for is the cell height given.
    m.ascent = static_cast<int>(std::lround(static_cast<double>(cell) * win_ascent / (win_ascent + win_descent)));
    // Taken as the remainder, since rounding both parts separately could miss the asked height by
    // a pixel.
    m.descent = static_cast<int>(cell) - m.ascent;
  } else {
    // Rounded up so that no part of a pixel is cut off: with the default proportions, height -16
    // gives ppem 16, ascent 15 (from 14.48) and descent 4 (from 3.39).
    m.ascent = ceil_div(static_cast<long long>(win_ascent) * ppem, upem);
    m.descent = ceil_div(static_cast<long long>(win_descent) * ppem, upem);
  }
  m.internal_leading = std::max(0, m.height() - ppem);
  m.weight = want_bold ? FW_BOLD : FW_NORMAL;
  m.italic = want_italic;
  m.overhang = 0;
  if (face) {
    // The size has to be set before any glyph is loaded, which measuring 'x' below may do.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem));
    m.fixed_pitch = FT_IS_FIXED_WIDTH(face);
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->xAvgCharWidth > 0)
      m.ave_char_width = static_cast<int>(std::lround(static_cast<double>(os2->xAvgCharWidth) * ppem / upem));
    m.max_char_width = ceil_div(static_cast<long long>(face->max_advance_width) * ppem, upem);
    m.underline_offset = std::max(1, static_cast<int>(std::lround(-face->underline_position * ppem / static_cast<double>(upem))));
    m.underline_thickness = std::max(1, static_cast<int>(std::lround(face->underline_thickness * ppem / static_cast<double>(upem))));
  } else {
    m.max_char_width = ppem;
    m.underline_offset = 1;
  }
  if (m.ave_char_width <= 0) m.ave_char_width = std::max(1, out->advance('x'));
  if (impl.bold) m.ave_char_width += 1;
  m.strikeout_offset = std::max(1, m.ascent / 3);
  lib.faces[key] = out;
  return out;
}

// Drops only the shared reference: faces still in use keep the old Library, and the next realize
// starts a new one.
void FontFace::release_all() { library().reset(); }

int FontFace::measure(unsigned char c) {
  // Measuring asks for every character, drawing for a few: the advance alone
  // leaves the bitmap unrendered.
  FT_GlyphSlot slot = impl_->face ? impl_->load(c) : nullptr;
  // Without a FreeType face each character is as wide as the average, at least 1; a glyph that
  // fails to load counts as 0.
  return advances_[c] = !impl_->face ? std::max(1, metrics_.ave_char_width) : slot ? Impl::advance_of(slot) : 0;
}

const Glyph& FontFace::render(unsigned char c) {
  glyphs_[c] = std::make_unique<Glyph>();
  Glyph& g = *glyphs_[c];
  render_into(c, g);
  // A rendered glyph's advance is the one measuring answers from then on.
  advances_[c] = g.advance;
  return g;
}

void FontFace::render_into(unsigned char c, Glyph& g) {
  FT_Face face = impl_->face;
  if (!face) {
    g.advance = std::max(1, metrics_.ave_char_width);
    return;
  }
  FT_GlyphSlot slot_ft = impl_->load(c);
  if (!slot_ft) return;
  // Set before rendering, so a glyph whose bitmap fails still moves the text on, with no coverage.
  g.advance = Impl::advance_of(slot_ft);
  if (FT_Render_Glyph(slot_ft, impl_->mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return;
  const FT_Bitmap& bm = slot_ft->bitmap;
  g.left = slot_ft->bitmap_left;
  g.top = slot_ft->bitmap_top;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
  for (int y = 0; y < g.height; ++y) {
    // Rows are pitch bytes apart, which may be more than the width or negative, so the offset is
    // signed.
    const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    for (int x = 0; x < g.width; ++x) {
      // A mono row packs eight pixels a byte, leftmost in the top bit: x = 10 reads row[1] with
      // mask 0x20.
      uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0) : row[x];
      g.coverage[static_cast<size_t>(y) * g.width + x] = v;
    }
  }
}

}  // namespace w32::gdi
