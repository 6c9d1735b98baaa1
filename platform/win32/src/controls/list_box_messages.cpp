// The LB_ messages of the list box.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "controls/list_box.h"

namespace w32::controls {
namespace {

// Gives -1, 0 or 1, ignoring case. When one string is the start of the other, the shorter goes
// first: "ab" before "ABC". The unsigned casts are needed because std::tolower is undefined for
// negative values other than EOF.
int compare_folded(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

int ListBox::insert(int index, const char* text) {
  // A negative index appends. An index equal to count() is valid too and also appends; anything
  // larger is refused.
  if (index < 0) index = count();
  if (index > count()) return LB_ERR;
  items.insert(items.begin() + index, Item{text ? text : "", 0});
  // Items from index on move down by one, so the selection moves with its item. No selection (-1)
  // is never shifted, as index is at least 0 here.
  if (selection >= index) ++selection;
  // The count already includes the new item, so the first item of an empty list leaves the caret
  // at 0 instead of pushing it out of range.
  if (caret >= index && count() > 1) ++caret;
  update_scroll_bar();
  invalidate();
  return index;
}

int ListBox::add(const char* text) {
  if (!has_style(hwnd, LBS_SORT)) return insert(-1, text);
  std::string_view key = text ? text : "";
  // The binary search needs the items to be in compare_folded order already. upper_bound places a
  // new string after its equals, so these keep the order in which they were added.
  auto at = std::upper_bound(items.begin(), items.end(), key,
                             [](std::string_view k, const Item& item) { return compare_folded(k, item.text) < 0; });
  return insert(static_cast<int>(at - items.begin()), text);
}

// Searches from the item after `after` round to it, ignoring case; a prefix
// match unless exact.
int ListBox::find(int after, const char* text, bool exact) const {
  std::string_view key = text ? text : "";
  for (int step = 1; step <= count(); ++step) {
    // Wraps round the end: with 5 items and after = 3 the order is 4, 0, 1, 2, 3, so the starting
    // item is tried last. Any negative start begins at item 0, and an empty list never reaches the
    // modulo.
    int i = ((after < 0 ? -1 : after) + step) % count();
    std::string_view item = items[static_cast<size_t>(i)].text;
    if (exact ? compare_folded(item, key) == 0 : compare_folded(item.substr(0, key.size()), key) == 0) return i;
  }
  return LB_ERR;
}

LRESULT ListBox::list_message(UINT message, WPARAM wparam, LPARAM lparam) {
  int index = static_cast<int>(wparam);
  auto text_arg = reinterpret_cast<const char*>(lparam);
  switch (message) {
    case LB_ADDSTRING:
      return add(text_arg);
    case LB_INSERTSTRING:
      return insert(index, text_arg);
    case LB_DELETESTRING:
      if (!valid(index)) return LB_ERR;
      items.erase(items.begin() + index);
      // Deleting the selected item leaves no selection; deleting one before it moves the index
      // down so that it still names the same item. No LBN_SELCHANGE is sent.
      if (selection == index) {
        selection = -1;
      } else if (selection > index) {
        --selection;
      }
      // If the caret's own item goes, the caret lands on the one before it, or stays at 0.
      if (caret >= index && caret > 0) --caret;
      update_scroll_bar();
      invalidate();
      return count();
    case LB_RESETCONTENT:
      items.clear();
      selection = -1;
      caret = top = 0;
      update_scroll_bar();
      invalidate();
      return 0;
    case LB_GETCOUNT:
      return count();
    case LB_GETTEXT: {
      if (!valid(index) || !lparam) return LB_ERR;
      const std::string& text = items[static_cast<size_t>(index)].text;
      // Copies the terminator too, so the caller's buffer needs LB_GETTEXTLEN + 1 bytes. The
      // returned length leaves the terminator out.
      std::memcpy(reinterpret_cast<char*>(lparam), text.c_str(), text.size() + 1);
      return static_cast<LRESULT>(text.size());
    }
    case LB_GETTEXTLEN:
      return valid(index) ? static_cast<LRESULT>(items[static_cast<size_t>(index)].text.size()) : LB_ERR;
    case LB_SETCURSEL:
      // An index of -1 clears the selection and, as on failure, returns LB_ERR. The parent gets no
      // notification, since the change comes from the program.
      set_selection(index);
      scroll_into_view(index);
      return valid(index) ? index : LB_ERR;
    case LB_GETCURSEL:
      return selection;
    case LB_GETSEL:
      return valid(index) ? (index == selection) : LB_ERR;
    case LB_SETSEL:
      return LB_ERR;  // only for multiple-selection list boxes
    case LB_GETCARETINDEX:
      return caret;
    case LB_SETCARETINDEX:
      if (!valid(index)) return LB_ERR;
      caret = index;
      scroll_into_view(index);
      invalidate();
      return LB_OKAY;
    case LB_SETTOPINDEX:
      // Index 0 is accepted for an empty list. set_top may still clamp a valid index, so
      // LB_GETTOPINDEX can return less than was asked for.
      if (!valid(index) && !(index == 0 && items.empty())) return LB_ERR;
      set_top(index);
      return LB_OKAY;
    case LB_GETTOPINDEX:
      return top;
    case LB_GETITEMHEIGHT:
      return item_height;
    case LB_SETITEMHEIGHT:
      // Refusing zero and negative heights protects the divisions by item_height.
      if (lparam <= 0 || lparam > 255) return LB_ERR;
      item_height = static_cast<int>(lparam);
      keep_integral_height();
      update_scroll_bar();
      invalidate();
      return LB_OKAY;
    case LB_GETITEMDATA:
      return valid(index) ? items[static_cast<size_t>(index)].data : LB_ERR;
    case LB_SETITEMDATA:
      if (!valid(index)) return LB_ERR;
      items[static_cast<size_t>(index)].data = lparam;
      return LB_OKAY;
    case LB_GETITEMRECT:
      // The rectangle of an item scrolled out of view is still computed and lies outside the
      // client area; above top it has negative coordinates.
      if (!valid(index) || !lparam) return LB_ERR;
      *reinterpret_cast<LPRECT>(lparam) = item_rect(index);
      return LB_OKAY;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
      return find(index, text_arg, message == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
      int found = find(index, text_arg, false);
      if (found == LB_ERR) return LB_ERR;
      set_selection(found);
      scroll_into_view(found);
      return found;
    }
    case LB_ITEMFROMPOINT: {
      // The signed casts keep points above or left of the client area negative instead of turning
      // them into large positive values.
      POINT point{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
      RECT area = items_rect();
      int at = item_at(point);
      bool outside = !PtInRect(&area, point) || !valid(at);
      // Answers with the nearest item in the low word and 1 in the high word when the point hits
      // none: below a list of 3 items that is item 2 with flag 1.
      at = items.empty() ? 0 : std::clamp(at, 0, count() - 1);
      return MAKELONG(at, outside ? 1 : 0);
    }
    default:
      return DefWindowProcA(hwnd, message, wparam, lparam);
  }
}

}  // namespace w32::controls
