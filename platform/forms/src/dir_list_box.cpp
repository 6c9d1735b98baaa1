#include "forms/dir_list_box.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "event_scope.h"
#include "folder_pictures.h"
#include "forms/container.h"
#include "prepared_picture.h"
#include "value_convert.h"
#include "window_class.h"

namespace fs = std::filesystem;

namespace forms {

namespace {

constexpr int indent = 8;         // pixels per level
constexpr int picture_size = 16;  // the folder pictures are square
constexpr int margin = 2;

bool less_ignoring_case(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // tolower is undefined for negative values, which a plain char above 127 can be; hence the
    // cast.
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// The name as the A functions take it; a name the code page cannot hold
// comes out in UTF-8 rather than failing.
std::string narrow(const fs::path& path) {
  try {
    return path.string();
  } catch (const std::exception&) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
  }
}

// Falls back to the root when the current directory cannot be read.
fs::path starting_directory() {
  std::error_code error;
  fs::path path = fs::current_path(error);
  return error ? fs::path("/") : path;
}

}  // namespace

DirListBox::DirListBox() = default;
DirListBox::~DirListBox() = default;

void DirListBox::create(const Creation& creation) {
  path_ = starting_directory();
  closed_folder_ = std::make_unique<detail::PreparedPicture>(detail::closed_folder_picture());
  open_folder_ = std::make_unique<detail::PreparedPicture>(detail::open_folder_picture());
  detail::ensure_window_class(window_class, detail::own_control_proc, CS_DBLCLKS);
  create_window(creation, WS_EX_CLIENTEDGE, window_class, WS_VSCROLL | WS_TABSTOP);
  fill();
}

std::string DirListBox::path() const { return narrow(path_); }

// Relative paths are resolved against the current directory. A path that fails to resolve or is no
// directory throws PropertyError and leaves the list as it was; the present path again does
// nothing and raises no event.
void DirListBox::set_path(const std::string& path) {
  std::error_code error;
  fs::path target = fs::absolute(fs::path(path), error);
  if (!error) target = fs::weakly_canonical(target, error);
  if (error || !fs::is_directory(target, error))
    throw PropertyError(describe() + ": '" + path + "' is not a directory");
  if (target == path_) return;
  path_ = target;
  fill();
  detail::raise(on_change);
}

// Needs path_ to be set. For C:\Users\Me the rows are "C:\" at depth 0, "Users" at 1 and "Me" at
// 2, followed by the subdirectories of Me at depth 3, sorted without regard to case.
void DirListBox::fill() {
  entries_.clear();
  // The way down from the root, each directory open.
  fs::path walked;
  int depth = 0;
  for (const fs::path& part : path_) {
    walked /= part;
    if (part == path_.root_name()) continue;  // "C:" joins the "\" that follows it
    // The root is labelled with the whole path walked so far, "C:\", since its own part is just
    // the separator.
    std::string label = narrow(part == path_.root_directory() ? walked : part);
    if (label.empty()) continue;
    entries_.push_back(Entry{walked, label, depth++, true});
  }
  std::vector<Entry> inside;
  std::error_code error;
  // If the directory cannot be read, the loop ends and the rows gathered so far are shown.
  for (fs::directory_iterator it(path_, fs::directory_options::skip_permission_denied, error), end; !error && it != end;
       it.increment(error)) {
    // A separate error code, so that one entry whose kind cannot be determined is left out without
    // ending the loop.
    std::error_code kind_error;
    if (it->is_directory(kind_error)) inside.push_back(Entry{it->path(), narrow(it->path().filename()), depth, false});
  }
  std::sort(inside.begin(), inside.end(),
            [](const Entry& a, const Entry& b) { return less_ignoring_case(a.label, b.label); });
  entries_.insert(entries_.end(), inside.begin(), inside.end());
  // Each open directory raised depth by one, so depth - 1 is the row of the current directory.
  selected_ = depth > 0 ? depth - 1 : -1;
  top_ = 0;
  // scroll_to() updates the bar only when the top row changes, so the new row count has to be set
  // here.
  update_scroll_bar();
  ensure_visible(selected_);
  if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

// Gives the full path of a row, not its label; a position out of range gives an empty string.
std::string DirListBox::list(int position) const {
  if (position < 0 || position >= list_count()) return {};
  return narrow(entries_[static_cast<size_t>(position)].path);
}

void DirListBox::set_list_index(int position) { select(position, true); }

void DirListBox::select(int position, bool notify) {
  if (entries_.empty()) return;
  // Positions past either end are clamped, so the key handling can pass selected_ - page or
  // selected_ + 1 unchecked. At the first row, Up ends as no change and raises no event.
  position = std::clamp(position, 0, list_count() - 1);
  if (position == selected_) return;
  selected_ = position;
  ensure_visible(position);
  if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
  if (notify) detail::raise(on_click);
}

void DirListBox::open_selected() {
  if (selected_ < 0 || selected_ >= list_count()) return;
  // A copy, because fill() clears the entries that a reference would point into.
  const fs::path target = entries_[static_cast<size_t>(selected_)].path;
  if (target == path_) return;
  std::error_code error;
  // The directory may have been removed since the list was filled; the row then does nothing.
  if (!fs::is_directory(target, error)) return;
  path_ = target;
  fill();
  detail::raise(on_change);
}

// The taller of the folder picture and the text, plus one pixel, so at least 17.
int DirListBox::row_height() const {
  int height = picture_size + 1;
  if (!hwnd()) return height;
  HDC dc = GetDC(hwnd());
  const Container* owner = container();
  // A fresh device context does not carry the control's font, so the container's is selected for
  // measuring, as paint() does for drawing.
  HGDIOBJ previous = owner ? SelectObject(dc, owner->font()) : nullptr;
  TEXTMETRICA metrics{};
  if (GetTextMetricsA(dc, &metrics)) height = std::max(height, static_cast<int>(metrics.tmHeight) + 1);
  if (previous) SelectObject(dc, previous);
  ReleaseDC(hwnd(), dc);
  return height;
}

int DirListBox::visible_rows() const {
  if (!hwnd()) return 1;
  RECT client;
  GetClientRect(hwnd(), &client);
  // Only whole rows count: 100 pixels at 17 a row give 5. At least 1 is returned so that paging
  // moves even in a very low window.
  return std::max(1, static_cast<int>(client.bottom) / row_height());
}

void DirListBox::scroll_to(int top) {
  // The last page stays full: with 20 entries and 5 visible rows the top row is at most 15. A list
  // that fits stays at 0.
  top = std::clamp(top, 0, std::max(0, list_count() - visible_rows()));
  if (top == top_) return;
  top_ = top;
  update_scroll_bar();
  if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

// Scrolls no further than needed. With 5 visible rows from row 0, row 9 moves the top to 5 and
// becomes the last visible row.
void DirListBox::ensure_visible(int position) {
  if (position < 0) return;
  if (position < top_)
    scroll_to(position);
  else if (position >= top_ + visible_rows())
    scroll_to(position - visible_rows() + 1);
}

void DirListBox::update_scroll_bar() {
  if (!hwnd()) return;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMin = 0;
  // Windows limits the position to nMax - nPage + 1, which matches the clamp in scroll_to(): 20
  // entries and 5 rows give 19 - 5 + 1 = 15. When the page covers the whole range, the bar
  // disappears.
  info.nMax = std::max(0, list_count() - 1);
  info.nPage = static_cast<UINT>(visible_rows());
  info.nPos = top_;
  SetScrollInfo(hwnd(), SB_VERT, &info, TRUE);
}

void DirListBox::paint(HDC dc) const {
  RECT client;
  GetClientRect(hwnd(), &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  const Container* owner = container();
  HGDIOBJ previous_font = owner ? SelectObject(dc, owner->font()) : nullptr;
  const int previous_mode = SetBkMode(dc, TRANSPARENT);
  const int height = row_height();
  const bool focused = GetFocus() == hwnd();
  for (int position = top_; position < list_count(); ++position) {
    const int y = (position - top_) * height;
    if (y >= client.bottom) break;
    const Entry& entry = entries_[static_cast<size_t>(position)];
    const int x = margin + entry.depth * indent;
    (entry.open ? open_folder_ : closed_folder_)->draw(dc, x, y + (height - picture_size) / 2);
    RECT text{x + picture_size + margin, y, client.right, y + height};
    const bool selected = position == selected_;
    if (selected) {
      SIZE extent{0, 0};
      GetTextExtentPoint32A(dc, entry.label.c_str(), static_cast<int>(entry.label.size()), &extent);
      RECT band{text.left, y, std::min<LONG>(text.left + extent.cx + 2 * margin, client.right), y + height};
      FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
      if (focused) DrawFocusRect(dc, &band);
    }
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    text.left += margin;
    DrawTextA(dc, entry.label.c_str(), static_cast<int>(entry.label.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SetBkMode(dc, previous_mode);
  if (previous_font) SelectObject(dc, previous_font);
}

LRESULT DirListBox::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills everything
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd(), &ps);
      paint(dc);
      EndPaint(hwnd(), &ps);
      return 0;
    }
    case WM_SIZE:
      update_scroll_bar();
      scroll_to(top_);
      InvalidateRect(hwnd(), nullptr, TRUE);
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd(), nullptr, TRUE);
      break;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      SetFocus(hwnd());
      const int row = static_cast<short>(HIWORD(lparam)) / row_height();
      if (top_ + row < list_count()) {
        select(top_ + row, true);
        if (message == WM_LBUTTONDBLCLK) open_selected();
      }
      break;
    }
    case WM_KEYDOWN: {
      const int page = visible_rows();
      switch (wparam) {
        case VK_UP:
          select(selected_ - 1, true);
          return 0;
        case VK_DOWN:
          select(selected_ + 1, true);
          return 0;
        case VK_PRIOR:
          select(selected_ - page, true);
          return 0;
        case VK_NEXT:
          select(selected_ + page, true);
          return 0;
        case VK_HOME:
          select(0, true);
          return 0;
        case VK_END:
          select(list_count() - 1, true);
          return 0;
        case VK_RETURN:
          open_selected();
          return 0;
        default:
          break;
      }
      break;
    }
    case WM_MOUSEWHEEL:
      scroll_to(top_ - static_cast<short>(HIWORD(wparam)) / WHEEL_DELTA * 3);
      return 0;
    case WM_VSCROLL:
      switch (LOWORD(wparam)) {
        case SB_LINEUP:
          scroll_to(top_ - 1);
          break;
        case SB_LINEDOWN:
          scroll_to(top_ + 1);
          break;
        case SB_PAGEUP:
          scroll_to(top_ - visible_rows());
          break;
        case SB_PAGEDOWN:
          scroll_to(top_ + visible_rows());
          break;
        case SB_TOP:
          scroll_to(0);
          break;
        case SB_BOTTOM:
          scroll_to(list_count());
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          scroll_to(static_cast<short>(HIWORD(wparam)));
          break;
        default:
          break;
      }
      return 0;
    default:
      break;
  }
  return Control::handle_message(message, wparam, lparam);
}

// ListCount can be read but has no case in write_property(), so writing it is left to Control.
bool DirListBox::read_property(std::string_view name, Value& out) const {
  if (same_name(name, "Path"))
    out = path();
  else if (same_name(name, "ListCount"))
    out = list_count();
  else if (same_name(name, "ListIndex"))
    out = list_index();
  else
    return Control::read_property(name, out);
  return true;
}

bool DirListBox::write_property(std::string_view name, const Value& value) {
  if (same_name(name, "Path"))
    set_path(detail::value_as_string(value, name));
  else if (same_name(name, "ListIndex"))
    set_list_index(detail::value_as_int(value, name));
  else
    return Control::write_property(name, value);
  return true;
}

}  // namespace forms
