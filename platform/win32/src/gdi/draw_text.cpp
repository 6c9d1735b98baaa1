// DrawTextA: lines, word wrapping, alignment, tabs, & prefixes, ellipses and
// DT_CALCRECT, laid out with the DC's font and drawn through ExtTextOutA.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "gdi/geometry.h"
#include "gdi/text.h"

using namespace w32;
using namespace w32::gdi;

namespace {

struct Line {
  std::string text;
  int underline = -1;  // index of the character an & prefix marks
};

class Layout {
 public:
  Layout(FontFace& face, UINT format) : face_(face), format_(format) {
    int tab_chars = (format & DT_TABSTOP) ? static_cast<int>((format >> 8) & 0xFF) : 8;
    tab_ = std::max(1, (tab_chars ? tab_chars : 8) * face.metrics().ave_char_width);
  }

  int width(std::string_view s) const {
    long long w = 0;
    for (unsigned char c : s) {
      if (c == '\t' && (format_ & DT_EXPANDTABS)) w = (w / tab_ + 1) * tab_;
      else w += face_.advance(c);
    }
    return static_cast<int>(std::min<long long>(w, kCoordLimit));
  }

  // Splits text into lines, wrapping at spaces within max_width when asked.
  std::vector<Line> lines(const std::string& text, long long max_width) const {
    std::vector<Line> out;
    std::vector<std::string> paragraphs;
    if (format_ & DT_SINGLELINE) {
      std::string one;
      for (char c : text)
        if (c != '\r' && c != '\n') one += c;
      paragraphs.push_back(one);
    } else {
      std::string cur;
      for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
          paragraphs.push_back(cur);
          cur.clear();
          if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
          cur += text[i];
        }
      }
      paragraphs.push_back(cur);
    }
    for (const std::string& p : paragraphs) {
      if ((format_ & DT_WORDBREAK) && !(format_ & DT_SINGLELINE)) wrap(p, max_width, out);
      else out.push_back(Line{p});
    }
    return out;
  }

 private:
  void wrap(const std::string& p, long long max_width, std::vector<Line>& out) const {
    const std::string_view words(p);  // measured in pieces without copies
    size_t start = 0;
    do {
      size_t end = start, fit = std::string::npos;
      // The longest run of whole words that fits; a word longer than the line stands alone.
      while (end <= p.size()) {
        size_t next = p.find(' ', end);
        if (next == std::string::npos) next = p.size();
        if (width(words.substr(start, next - start)) > max_width && fit != std::string::npos) break;
        fit = next;
        if (next == p.size()) break;
        end = next + 1;
      }
      if ((format_ & DT_EDITCONTROL) && width(words.substr(start, fit - start)) > max_width) {
        size_t n = 1;
        while (start + n < fit && width(words.substr(start, n + 1)) <= max_width) ++n;
        fit = start + n;
      }
      out.push_back(Line{p.substr(start, fit - start)});
      start = fit;
      while (start < p.size() && p[start] == ' ') ++start;
    } while (start < p.size());
  }

  FontFace& face_;
  UINT format_;
  int tab_;
};

// Takes & prefixes out of a line; "&&" stands for "&".
void strip_prefixes(Line& line, bool mark) {
  std::string out;
  for (size_t i = 0; i < line.text.size(); ++i) {
    if (line.text[i] == '&' && i + 1 < line.text.size()) {
      ++i;
      if (line.text[i] != '&' && mark) line.underline = static_cast<int>(out.size());
    }
    out += line.text[i];
  }
  line.text = out;
}

// Shortens a line that is too wide to what fits followed by "...".
void add_ellipsis(const Layout& layout, Line& line, long long max_width) {
  if (layout.width(line.text) <= max_width) return;
  // The longest start of the line that leaves room for the dots, found from
  // the front so a long line costs no more than what fits.
  const long long room = max_width - layout.width("...");
  size_t keep = 0;
  while (keep < line.text.size() && layout.width(std::string_view(line.text).substr(0, keep + 1)) <= room) ++keep;
  std::string s = line.text.substr(0, keep);
  line.text = s + "...";
  if (line.underline >= static_cast<int>(s.size())) line.underline = -1;
}

}  // namespace

int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  Dc* dc = find_dc(hdc);
  if (!dc || !lprc || (!lpchText && cchText != 0)) return 0;
  size_t n = cchText < 0 ? std::strlen(lpchText) : static_cast<size_t>(cchText);
  std::string text(lpchText ? lpchText : "", lpchText ? n : 0);
  FontFace& face = face_of(*dc);
  Layout layout(face, format);
  const RECT r = *lprc;
  const long long box_width = std::max<long long>(0, static_cast<long long>(r.right) - r.left);

  std::vector<Line> lines = layout.lines(text, box_width);
  for (Line& line : lines) {
    if (!(format & DT_NOPREFIX)) strip_prefixes(line, !(format & DT_HIDEPREFIX));
    if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) add_ellipsis(layout, line, box_width);
  }
  const FontFace::Metrics& m = face.metrics();
  const int line_height = m.height() + ((format & DT_EXTERNALLEADING) ? m.external_leading : 0);
  const long long total = static_cast<long long>(line_height) * static_cast<long long>(lines.size());
  long long top = r.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) top = r.top + (static_cast<long long>(r.bottom) - r.top - line_height) / 2;
    else if (format & DT_BOTTOM) top = static_cast<long long>(r.bottom) - line_height;
  }

  if (format & DT_CALCRECT) {
    long long widest = 0;
    for (const Line& line : lines) widest = std::max<long long>(widest, layout.width(line.text));
    lprc->right = clamp_coord(r.left + widest);
    lprc->bottom = clamp_coord(r.top + total);
    return static_cast<int>(std::min<long long>(total, kCoordLimit));
  }

  UINT old_align = SetTextAlign(hdc, TA_LEFT | TA_TOP);
  UINT options = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
  long long y = top;
  for (const Line& line : lines) {
    long long w = layout.width(line.text), x = r.left;
    if (format & DT_CENTER) x = r.left + (box_width - w) / 2;
    else if (format & DT_RIGHT) x = static_cast<long long>(r.right) - w;
    // Tabs are expanded by drawing the pieces between them where they belong.
    size_t start = 0;
    while (start <= line.text.size()) {
      size_t tab = (format & DT_EXPANDTABS) ? line.text.find('\t', start) : std::string::npos;
      size_t end = tab == std::string::npos ? line.text.size() : tab;
      long long px = x + layout.width(std::string_view(line.text).substr(0, start));
      ExtTextOutA(hdc, clamp_coord(px), clamp_coord(y), options, &r, line.text.data() + start,
                  static_cast<UINT>(end - start), nullptr);
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (line.underline >= 0) {
      long long ux = x + layout.width(std::string_view(line.text).substr(0, static_cast<size_t>(line.underline)));
      int uw = face.advance(static_cast<unsigned char>(line.text[static_cast<size_t>(line.underline)]));
      RECT u{clamp_coord(ux), clamp_coord(y + m.ascent + m.underline_offset), clamp_coord(ux + uw),
             clamp_coord(y + m.ascent + m.underline_offset + 1)};
      if (!(format & DT_NOCLIP)) u = intersect(u, r);
      HBRUSH brush = CreateSolidBrush(dc->state.text_color);
      if (!is_empty(u)) FillRect(hdc, &u, brush);
      DeleteObject(brush);
    }
    y += line_height;
  }
  SetTextAlign(hdc, old_align);
  long long result = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) ? top + line_height - r.top : total;
  return static_cast<int>(std::clamp<long long>(result, -kCoordLimit, kCoordLimit));
}
