// TextOutA, ExtTextOutA and what programs ask about text and fonts.
#include "gdi/text.h"

#include <algorithm>
#include <cstring>

#include "common/platform.h"
#include "gdi/geometry.h"

using namespace w32;
using namespace w32::gdi;

namespace w32::gdi {
namespace {

// Blends the part of a glyph at (gx, gy) that lies in part (surface pixels).
void blend_part(const Surface& s, const RECT& part, const Glyph& g, long long gx, long long gy, uint32_t color) {
  const int n = part.right - part.left;
  // The coverage byte under the top left pixel of part, which must lie inside the glyph's box or
  // the offset leaves the table. With gx = 10, gy = 20 and a glyph 8 wide, a part that starts at
  // (13, 22) begins at byte 2 * 8 + 3 = 19.
  const uint8_t* first = g.coverage.data() + static_cast<size_t>(part.top - gy) * g.width + (part.left - gx);
  if (!s.mono) {
    blend_rows(s.row(part.top) + part.left, s.stride, first, g.width, n, part.bottom - part.top, color, s.keep);
    return;
  }
  for (int y = part.top; y < part.bottom; ++y) {
    uint32_t* row = s.row(y) + part.left;
    const uint8_t* cov = first + static_cast<size_t>(y - part.top) * g.width;
    // A monochrome pixel cannot hold a mix, so coverage of 128 sets it whole and 127 leaves it as
    // it was.
    for (int x = 0; x < n; ++x)
      if (cov[x] >= 128) row[x] = (row[x] & ~s.keep) | (color & s.keep);
  }
}

// Draws a glyph within limit, which lies within the clip's bounds, and widens
// drawn by what it changed.
void draw_glyph(const Surface& s, const Clip& clip, const RECT& limit, const Glyph& g, long long gx, long long gy,
                uint32_t color, RECT& drawn) {
  if (g.width == 0) return;
  // The sums are made in long long and narrowed afterwards, so a glyph far off the surface cannot
  // wrap round onto it.
  RECT box{clamp_coord(gx), clamp_coord(gy), clamp_coord(gx + g.width), clamp_coord(gy + g.height)};
  box = intersect(box, limit);
  if (is_empty(box)) return;
  // A clip of one rectangle is its bounds, which the box lies in already.
  if (clip.rects.size() == 1) {
    blend_part(s, box, g, gx, gy, color);
    drawn = bounding(drawn, box);
    return;
  }
  // The box may span gaps between the clip's rectangles, so the glyph is cut to each of them in
  // turn.
  for (const RECT& c : clip_rects_across(clip, box)) {
    RECT part = intersect(box, c);
    if (is_empty(part)) continue;
    blend_part(s, part, g, gx, gy, color);
    drawn = bounding(drawn, part);
  }
}

}  // namespace

FontFace& face_of(Dc& dc) {
  Font* font = find_font(dc.state.font);
  if (!font) font = find_font(stock_object(SYSTEM_FONT));
  if (!font) {
    // Last resort when even the stock font is not found: a face realized from a zeroed LOGFONTA,
    // made once and shared by later calls.
    static const std::shared_ptr<FontFace> fallback = FontFace::realize(LOGFONTA{});
    return *fallback;
  }
  // Realized at first use and kept in the font, so a font that is created but never drawn or
  // measured with costs no face.
  if (!font->face) font->face = FontFace::realize(font->log);
  return *font->face;
}

int text_width(FontFace& face, std::string_view text) {
  long long w = 0;
  for (unsigned char c : text) w += face.advance(c);
  // The overhang counts once for the run, not once per character: advances of 7 and 5 with an
  // overhang of 1 give 13, and empty text gives 0.
  if (!text.empty()) w += face.metrics().overhang;
  return static_cast<int>(std::min<long long>(w, kCoordLimit));
}

// Works from left to right in surface pixels, then rules the underline and strikeout over the
// distance the pen went. If dx is given, it must hold an entry for each character of text.
void draw_run(Dc& dc, FontFace& face, int x, int y, std::string_view text, const INT* dx, const RECT* limit) {
  Surface s = surface_of(dc);
  POINT o = to_surface(dc, POINT{x, y});
  const RECT all{-static_cast<LONG>(kCoordLimit), -static_cast<LONG>(kCoordLimit), static_cast<LONG>(kCoordLimit),
                 static_cast<LONG>(kCoordLimit)};
  const RECT& lim = limit ? *limit : all;
  uint32_t color = surface_color(s, dc.state.text_color);
  // draw_glyph relies on this lying within the clip's bounds: for a clip of one rectangle it makes
  // no further test.
  const RECT within = intersect(lim, dc.clip.bounds);
  // The screen learns once per run what the glyphs changed.
  RECT drawn{0, 0, 0, 0};
  long long pen = o.x;
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph& g = face.glyph(static_cast<unsigned char>(text[i]));
    // Stopping here does not shorten the visible underline, since pen is already past the clip's
    // right edge.
    if (pen > dc.clip.bounds.right) break;
    // g.top counts up from the baseline while surface rows count down: baseline 20 and top 9 put
    // the glyph's first row at 11.
    draw_glyph(s, dc.clip, within, g, pen + g.left, static_cast<long long>(o.y) - g.top, color, drawn);
    pen += dx ? dx[i] : g.advance;
  }
  add_damage(s, drawn);
  // Underline and strikeout are kept in the font's LOGFONTA, not in the face, so the font is
  // looked up again; without it the run gets no lines.
  Font* font = find_font(dc.state.font);
  if (!font || (!font->log.lfUnderline && !font->log.lfStrikeOut)) return;
  const FontFace::Metrics& m = face.metrics();
  Paint line;
  line.color = color;
  RECT span{o.x, 0, clamp_coord(pen), 0};
  auto rule = [&](int top, int thickness) {
    RECT r{span.left, clamp_coord(static_cast<long long>(o.y) + top), span.right,
           clamp_coord(static_cast<long long>(o.y) + top + thickness)};
    fill_rect(s, dc.clip, intersect(r, lim), line);
  };
  // The underline's offset counts down from the baseline and the strikeout's counts up, hence the
  // minus sign. With the baseline at 20, offsets of 2 and 5 start the lines at rows 22 and 15.
  if (font->log.lfUnderline) rule(m.underline_offset, m.underline_thickness);
  if (font->log.lfStrikeOut) rule(-m.strikeout_offset, m.underline_thickness);
}

}  // namespace w32::gdi

// Measures the text, turns the alignment into a left end and a baseline, fills the backgrounds and
// lets draw_run put the glyphs on top.
BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCSTR lpString, UINT c,
                        const INT* lpDx) {
  Dc* dc = find_dc(hdc);
  // A null string is accepted when c is 0, so a call can fill lprect without drawing text.
  if (!dc || (c && !lpString)) return FALSE;
  FontFace& face = face_of(*dc);
  const FontFace::Metrics& m = face.metrics();
  // At most 1,048,576 characters are used, which also bounds how far lpDx is read.
  std::string_view text(lpString ? lpString : "", lpString ? std::min<size_t>(c, 1u << 20) : 0);
  long long width = 0;
  if (lpDx) {
    // The caller's spacings replace the face's advances, and no overhang is added to them.
    for (size_t i = 0; i < text.size(); ++i) width += lpDx[i];
  } else {
    width = text_width(face, text);
  }
  const UINT align = dc->state.text_align;
  // In this mode the DC's current position replaces the x and y passed in.
  if (align & TA_UPDATECP) {
    x = dc->state.position.x;
    y = dc->state.position.y;
  }
  long long left = x;
  // TA_CENTER contains the TA_RIGHT bit, so it is compared whole and tested first. For x = 100 and
  // width 40, left becomes 80 when centred and 60 when right-aligned.
  if ((align & TA_CENTER) == TA_CENTER) left -= width / 2;
  else if (align & TA_RIGHT) left -= width;
  long long baseline = y;
  // TA_BASELINE likewise contains the TA_BOTTOM bit. With y = 50, ascent 12 and descent 3, the
  // baseline is 50, 47 for bottom and 62 for top alignment.
  if ((align & TA_BASELINE) == TA_BASELINE) baseline = y;
  else if (align & TA_BOTTOM) baseline = static_cast<long long>(y) - m.descent;
  else baseline = static_cast<long long>(y) + m.ascent;
  if (align & TA_UPDATECP) {
    // The position moves to the far end of the text: its right end, or its left end when
    // right-aligned; centred text leaves x alone. This run is not shifted, as left is already
    // worked out.
    long long nx = (align & TA_CENTER) == TA_CENTER ? x : (align & TA_RIGHT) ? left : left + width;
    dc->state.position.x = clamp_coord(nx);
  }

  Surface s = surface_of(*dc);
  Paint back;
  back.color = surface_color(s, dc->state.bk_color);
  RECT limit_surface;
  const RECT* limit = nullptr;
  if (lprect) {
    limit_surface = to_surface(*dc, *lprect);
    if (options & ETO_OPAQUE) fill_rect(s, dc->clip, limit_surface, back);
    if (options & ETO_CLIPPED) limit = &limit_surface;
  }
  // This fill covers the text's own cell, from ascent to descent, and is separate from the
  // ETO_OPAQUE fill of lprect.
  if (dc->state.bk_mode == OPAQUE && !text.empty()) {
    RECT cell = to_surface(*dc, RECT{clamp_coord(left), clamp_coord(baseline - m.ascent), clamp_coord(left + width),
                                     clamp_coord(baseline + m.descent)});
    fill_rect(s, dc->clip, limit ? intersect(cell, *limit) : cell, back);
  }
  draw_run(*dc, face, clamp_coord(left), clamp_coord(baseline), text, lpDx, limit);
  return TRUE;
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
  // Refused before the cast, which would turn -1 into a huge count.
  if (c < 0) return FALSE;
  return ExtTextOutA(hdc, x, y, 0, nullptr, lpString, static_cast<UINT>(c), nullptr);
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
  return GetTextExtentExPointA(hdc, lpString, c, 0, nullptr, nullptr, psizl);
}

// Measures the whole string even past nMaxExtent, because lpSize describes all of it while lpnFit
// tells how many characters fit.
BOOL WINAPI GetTextExtentExPointA(HDC hdc, LPCSTR lpszString, int cchString, int nMaxExtent, LPINT lpnFit,
                                  LPINT lpnDx, LPSIZE lpSize) {
  Dc* dc = find_dc(hdc);
  if (!dc || cchString < 0 || (cchString && !lpszString) || !lpSize) return FALSE;
  FontFace& face = face_of(*dc);
  long long w = 0;
  int fit = 0;
  for (int i = 0; i < cchString; ++i) {
    w += face.advance(static_cast<unsigned char>(lpszString[i]));
    // Running totals without the overhang: advances 7, 5 and 6 store 7, 12 and 18, and an
    // nMaxExtent of 12 gives a fit of 2.
    if (lpnDx) lpnDx[i] = static_cast<int>(std::min<long long>(w, kCoordLimit));
    if (w <= nMaxExtent) fit = i + 1;
  }
  if (lpnFit) *lpnFit = fit;
  lpSize->cx = cchString ? text_width(face, std::string_view(lpszString, static_cast<size_t>(cchString))) : 0;
  lpSize->cy = face.metrics().height();
  return TRUE;
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
  Dc* dc = find_dc(hdc);
  if (!dc || !lptm) return FALSE;
  FontFace& face = face_of(*dc);
  const FontFace::Metrics& m = face.metrics();
  Font* font = find_font(dc->state.font);
  TEXTMETRICA tm{};
  tm.tmHeight = m.height();
  tm.tmAscent = m.ascent;
  tm.tmDescent = m.descent;
  tm.tmInternalLeading = m.internal_leading;
  tm.tmExternalLeading = m.external_leading;
  tm.tmAveCharWidth = m.ave_char_width;
  tm.tmMaxCharWidth = m.max_char_width;
  tm.tmWeight = m.weight;
  tm.tmOverhang = m.overhang;
  tm.tmDigitizedAspectX = 96;
  tm.tmDigitizedAspectY = 96;
  tm.tmFirstChar = 0x20;
  tm.tmLastChar = 0xFF;
  tm.tmDefaultChar = 0x1F;
  tm.tmBreakChar = 0x20;
  tm.tmItalic = m.italic ? 1 : 0;
  tm.tmUnderlined = font && font->log.lfUnderline ? 1 : 0;
  tm.tmStruckOut = font && font->log.lfStrikeOut ? 1 : 0;
  // The low bit set means variable pitch, as Win32 has it.
  tm.tmPitchAndFamily = static_cast<BYTE>((m.fixed_pitch ? 0 : TMPF_FIXED_PITCH) | TMPF_VECTOR | TMPF_TRUETYPE |
                                          (font ? (font->log.lfPitchAndFamily & 0xF0) : FF_SWISS));
  tm.tmCharSet = ANSI_CHARSET;
  *lptm = tm;
  return TRUE;
}

int WINAPI GetTextFaceA(HDC hdc, int c, LPSTR lpName) {
  Dc* dc = find_dc(hdc);
  if (!dc) return 0;
  Font* font = find_font(dc->state.font);
  std::string name = font && font->log.lfFaceName[0] ? std::string(font->log.lfFaceName, strnlen(font->log.lfFaceName, LF_FACESIZE))
                                                    : face_of(*dc).family();
  // The size asked for with a null buffer includes the terminator, but the count returned after
  // copying does not: "Arial" gives 6, while a buffer of 4 receives "Ari" and gives 3.
  if (!lpName) return static_cast<int>(name.size()) + 1;
  if (c <= 0) return 0;
  size_t n = std::min(name.size(), static_cast<size_t>(c - 1));
  std::memcpy(lpName, name.data(), n);
  lpName[n] = 0;
  return static_cast<int>(n);
}

BOOL WINAPI GetCharWidth32A(HDC hdc, UINT iFirst, UINT iLast, LPINT lpBuffer) {
  Dc* dc = find_dc(hdc);
  if (!dc || !lpBuffer || iFirst > iLast || iLast > 0xFF) return FALSE;
  FontFace& face = face_of(*dc);
  // Both ends are included, so lpBuffer needs iLast - iFirst + 1 entries.
  for (UINT ch = iFirst; ch <= iLast; ++ch) lpBuffer[ch - iFirst] = face.advance(static_cast<unsigned char>(ch));
  return TRUE;
}

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf) {
  ensure_booted();
  if (!lplf) return nullptr;
  auto font = std::make_unique<Font>();
  font->log = *lplf;
  // A name that fills the whole array loses its last byte to the terminator.
  font->log.lfFaceName[LF_FACESIZE - 1] = 0;
  return add_font(std::move(font));
}

HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight, DWORD bItalic,
                         DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet, DWORD iOutPrecision,
                         DWORD iClipPrecision, DWORD iQuality, DWORD iPitchAndFamily, LPCSTR pszFaceName) {
  LOGFONTA lf{};
  lf.lfHeight = cHeight;
  lf.lfWidth = cWidth;
  lf.lfEscapement = cEscapement;
  lf.lfOrientation = cOrientation;
  lf.lfWeight = cWeight;
  // Compared with 0 before narrowing, since a flag such as 0x100 would become 0 as a BYTE.
  lf.lfItalic = static_cast<BYTE>(bItalic != 0);
  lf.lfUnderline = static_cast<BYTE>(bUnderline != 0);
  lf.lfStrikeOut = static_cast<BYTE>(bStrikeOut != 0);
  lf.lfCharSet = static_cast<BYTE>(iCharSet);
  lf.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
  lf.lfQuality = static_cast<BYTE>(iQuality);
  lf.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
  // The zeroed structure supplies the terminator after the at most LF_FACESIZE - 1 bytes copied.
  if (pszFaceName) std::strncpy(lf.lfFaceName, pszFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}
