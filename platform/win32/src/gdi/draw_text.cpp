// DrawTextA: lines, word wrapping, alignment, tabs, & prefixes, ellipses and
// DT_CALCRECT, laid out with the DC's font and drawn through ExtTextOutA.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "common/scratch.h"
#include "gdi/geometry.h"
#include "gdi/raster.h"
#include "gdi/text.h"

using namespace w32;
using namespace w32::gdi;

namespace {

// A line laid out: where its characters lie among those of all the lines.
struct Line {
  size_t start = 0, size = 0;
  // Counted in the text after the prefixes are removed; -1 when nothing is marked.
  int underline = -1;  // index of the character an & prefix marks
};

class Layout {
 public:
  Layout(FontFace& face, UINT format) : face_(face), format_(format) {
    int tab_chars = (format & DT_TABSTOP) ? static_cast<int>((format >> 8) & 0xFF) : 8;
    // A tab width of zero falls back to 8 characters, and the lower limit of 1 keeps width() from
    // dividing by zero.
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

 private:
  FontFace& face_;
  UINT format_;
  int tab_;
};

// The lines of one call, their characters end to end. The lists are kept from
// call to call, so that text is laid out without allocating once it is no
// longer than what was seen before.
class Lines {
 public:
  Lines(const Layout& layout, UINT format, long long max_width)
      : layout_(layout), format_(format), max_width_(max_width) {}

  std::string_view text(const Line& line) const { return std::string_view(chars_->data() + line.start, line.size); }
  const std::vector<Line>& all() const { return *lines_; }

  // Splits text into lines, wrapping at spaces within the width when asked.
  void add(std::string_view text) {
    if (format_ & DT_SINGLELINE) {
      // Line breaks do not break a single line: what lies between them is put together.
      begin();
      size_t start = 0;
      for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
          append(text.substr(start, i - start));
          start = i + 1;
        }
      end();
      return;
    }
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
      const std::string_view paragraph = text.substr(start, i - start);
      if (format_ & DT_WORDBREAK) wrap(paragraph);
      else add_line(paragraph);
      if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }

 private:
  void wrap(std::string_view p) {
    size_t start = 0;
    do {
      size_t end = start, fit = std::string_view::npos;
      // The longest run of whole words that fits; a word longer than the line stands alone.
      while (end <= p.size()) {
        size_t next = p.find(' ', end);
        if (next == std::string_view::npos) next = p.size();
        if (layout_.width(p.substr(start, next - start)) > max_width_ && fit != std::string_view::npos) break;
        fit = next;
        if (next == p.size()) break;
        end = next + 1;
      }
      if ((format_ & DT_EDITCONTROL) && layout_.width(p.substr(start, fit - start)) > max_width_) {
        size_t n = 1;
        while (start + n < fit && layout_.width(p.substr(start, n + 1)) <= max_width_) ++n;
        fit = start + n;
      }
      add_line(p.substr(start, fit - start));
      start = fit;
      while (start < p.size() && p[start] == ' ') ++start;
    } while (start < p.size());
  }

  void add_line(std::string_view text) {
    begin();
    append(text);
    end();
  }
  void begin() { current_ = Line{chars_->size()}; }
  void append(std::string_view piece) {
    chars_->insert(chars_->end(), piece.begin(), piece.end());
    current_.size += piece.size();
  }
  // Finishes the line: its prefixes taken out, and its ellipsis added.
  void end() {
    if (!(format_ & DT_NOPREFIX)) strip_prefixes(!(format_ & DT_HIDEPREFIX));
    if (format_ & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) add_ellipsis();
    lines_->push_back(current_);
  }

  // Takes & prefixes out of the line; "&&" stands for "&".
  void strip_prefixes(bool mark) {
    char* text = chars_->data() + current_.start;
    size_t out = 0;
    for (size_t i = 0; i < current_.size; ++i) {
      if (text[i] == '&' && i + 1 < current_.size) {
        ++i;
        if (text[i] != '&' && mark) current_.underline = static_cast<int>(out);
      }
      text[out++] = text[i];
    }
    resize(out);
  }

  // Shortens a line that is too wide to what fits followed by "...".
  void add_ellipsis() {
    if (layout_.width(text(current_)) <= max_width_) return;
    // The longest start of the line that leaves room for the dots, found from
    // the front so a long line costs no more than what fits.
    const long long room = max_width_ - layout_.width("...");
    size_t keep = 0;
    while (keep < current_.size && layout_.width(text(current_).substr(0, keep + 1)) <= room) ++keep;
    resize(keep);
    append("...");
    if (current_.underline >= static_cast<int>(keep)) current_.underline = -1;
  }

  void resize(size_t size) {
    current_.size = size;
    chars_->resize(current_.start + size);
  }

  const Layout& layout_;
  UINT format_;
  long long max_width_;
  Scratch<char> chars_;
  Scratch<Line> lines_;
  Line current_;
};

// Fills u (logical) in the text colour, as FillRect with a solid brush of it would.
void underline(Dc& dc, const RECT& u) {
  const Surface s = surface_of(dc);
  Paint paint;
  paint.color = surface_color(s, dc.state.text_color);
  fill_rect(s, dc.clip, to_surface(dc, u), paint);
}

}  // namespace

int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  Dc* dc = find_dc(hdc);
  if (!dc || !lprc || (!lpchText && cchText != 0)) return 0;
  const size_t n = !lpchText ? 0 : cchText < 0 ? std::strlen(lpchText) : static_cast<size_t>(cchText);
  const std::string_view text(lpchText ? lpchText : "", n);
  FontFace& face = face_of(*dc);
  Layout layout(face, format);
  const RECT r = *lprc;
  const long long box_width = std::max<long long>(0, static_cast<long long>(r.right) - r.left);

  Lines laid_out(layout, format, box_width);
  laid_out.add(text);
  const std::vector<Line>& lines = laid_out.all();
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
    for (const Line& line : lines) widest = std::max<long long>(widest, layout.width(laid_out.text(line)));
    lprc->right = clamp_coord(r.left + widest);
    lprc->bottom = clamp_coord(r.top + total);
    return static_cast<int>(std::min<long long>(total, kCoordLimit));
  }

  UINT old_align = SetTextAlign(hdc, TA_LEFT | TA_TOP);
  UINT options = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
  long long y = top;
  for (const Line& line : lines) {
    const std::string_view shown = laid_out.text(line);
    long long w = layout.width(shown), x = r.left;
    if (format & DT_CENTER) x = r.left + (box_width - w) / 2;
    else if (format & DT_RIGHT) x = static_cast<long long>(r.right) - w;
    // Tabs are expanded by drawing the pieces between them where they belong.
    size_t start = 0;
    while (start <= shown.size()) {
      size_t tab = (format & DT_EXPANDTABS) ? shown.find('\t', start) : std::string_view::npos;
      size_t end = tab == std::string_view::npos ? shown.size() : tab;
      long long px = x + layout.width(shown.substr(0, start));
      ExtTextOutA(hdc, clamp_coord(px), clamp_coord(y), options, &r, shown.data() + start,
                  static_cast<UINT>(end - start), nullptr);
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    if (line.underline >= 0) {
      const size_t marked = static_cast<size_t>(line.underline);
      long long ux = x + layout.width(shown.substr(0, marked));
      int uw = face.advance(static_cast<unsigned char>(shown[marked]));
      RECT u{clamp_coord(ux), clamp_coord(y + m.ascent + m.underline_offset), clamp_coord(ux + uw),
             clamp_coord(y + m.ascent + m.underline_offset + 1)};
      if (!(format & DT_NOCLIP)) u = intersect(u, r);
      if (!is_empty(u)) underline(*dc, u);
    }
    y += line_height;
  }
  SetTextAlign(hdc, old_align);
  long long result = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) ? top + line_height - r.top : total;
  return static_cast<int>(std::clamp<long long>(result, -kCoordLimit, kCoordLimit));
}
