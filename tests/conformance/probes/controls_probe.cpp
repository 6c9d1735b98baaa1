// The standard controls as the demo uses them: what they ask of their parent
// with WM_CTLCOLOR*, and the BUTTON, EDIT and LISTBOX behaviours.
#include "probe.h"

using namespace probe;

namespace {

// The handler hands this brush out for each WM_CTLCOLOR* message. main creates it before the
// handler is installed and deletes it after the top window is destroyed, because the controls can
// ask for it as long as they live.
HBRUSH parent_brush = nullptr;
bool noting_colours = true;  // how often a control repaints is its own affair
// The null returned for other messages is what answer_colours uses to tell a colour request from
// the rest.
const char* colour_message(UINT message) {
  switch (message) {
    case WM_CTLCOLORSTATIC: return "WM_CTLCOLORSTATIC";
    case WM_CTLCOLORBTN: return "WM_CTLCOLORBTN";
    case WM_CTLCOLOREDIT: return "WM_CTLCOLOREDIT";
    case WM_CTLCOLORLISTBOX: return "WM_CTLCOLORLISTBOX";
  }
  return nullptr;
}

// Runs for messages to the top window. A colour request gets a text colour set in the control's DC
// and the green brush as the result, and must set handled for that answer to count. A WM_COMMAND
// is only noted: the high word of wparam is the notification code, lparam the control that sent
// it.
LRESULT answer_colours(HWND, UINT message, WPARAM wparam, LPARAM lparam, bool& handled) {
  if (const char* name = colour_message(message)) {
    SetTextColor(reinterpret_cast<HDC>(wparam), RGB(1, 2, 3));
    handled = true;
    if (noting_colours) log().push_back(std::string(name) + " from " + name_of(reinterpret_cast<HWND>(lparam)));
    return reinterpret_cast<LRESULT>(parent_brush);
  }
  if (message == WM_COMMAND) {
    log().push_back("WM_COMMAND " + std::to_string(HIWORD(wparam)) + " from " +
                    name_of(reinterpret_cast<HWND>(lparam)));
  }
  return 0;
}

HWND control(const std::string& name, const char* cls, DWORD style, int y, HWND parent, const char* title = "",
             DWORD ex_style = 0) {
  return make(name, cls, WS_CHILD | WS_VISIBLE | style, 10, y, 120, 24, parent, ex_style, title);
}

// Makes one control repaint and collects what it asked meanwhile. RDW_UPDATENOW paints before
// RedrawWindow returns, so no pump is needed between the redraw and the reading of the log. A
// request repeated during the repaint is listed once, since a line already found in the result is
// not added again.
std::string colours_asked(HWND window) {
  take_log();
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  std::string asked;
  for (const std::string& line : log())
    if (line.find("WM_CTLCOLOR") != std::string::npos && asked.find(line) == std::string::npos)
      asked += (asked.empty() ? "" : ", ") + line;
  log().clear();
  return asked.empty() ? "nothing" : asked;
}

// Reads at most 127 characters; the zeroed buffer makes a window without text come out as an empty
// string.
std::string window_text(HWND window) {
  char buffer[128] = {};
  GetWindowTextA(window, buffer, sizeof buffer);
  return buffer;
}

}  // namespace

int main() {
  parent_brush = CreateSolidBrush(RGB(0, 128, 0));
  const char* cls = register_class("ProbeControls");
  HWND top = make("top", cls, WS_POPUP | WS_VISIBLE, 100, 100, 300, 400);
  handlers()[top] = answer_colours;
  HWND push = control("push", "BUTTON", BS_PUSHBUTTON, 10, top, "Push");
  HWND check = control("check", "BUTTON", BS_AUTOCHECKBOX, 40, top, "Check");
  HWND radio = control("radio", "BUTTON", BS_AUTORADIOBUTTON, 70, top, "Radio");
  HWND edit = control("edit", "EDIT", ES_AUTOHSCROLL, 100, top, "Text1", WS_EX_CLIENTEDGE);
  HWND list = control("list", "LISTBOX", LBS_NOTIFY | WS_VSCROLL, 130, top, "", WS_EX_CLIENTEDGE);
  HWND label = control("label", "STATIC", SS_LEFT, 250, top, "Label");
  pump();

  for (HWND w : {push, check, radio, edit, list, label}) fact(name_of(w) + " asks", colours_asked(w));

  // DefWindowProcA's own answer to WM_CTLCOLORSTATIC: the DC gets the system colours.
  HDC dc = GetDC(label);
  // A marker colour: if the text colour afterwards equals the system one, DefWindowProcA must have
  // set it. Calling it directly also keeps answer_colours, which would set RGB(1, 2, 3), out of
  // the test.
  SetTextColor(dc, RGB(9, 9, 9));
  DefWindowProcA(top, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label));
  fact("DefWindowProcA WM_CTLCOLORSTATIC text colour is COLOR_WINDOWTEXT",
       GetTextColor(dc) == GetSysColor(COLOR_WINDOWTEXT));
  ReleaseDC(label, dc);

  // From here on the log is read for WM_COMMAND lines, and colour requests from repaints would mix
  // with them.
  noting_colours = false;
  for (HWND w : {push, check, radio}) {
    RECT r{};
    GetWindowRect(w, &r);
    // Waits out the double-click time so that no click pairs with the one before it.
    Sleep(GetDoubleClickTime() + 100);
    // Five pixels in from the left lands on the box or circle of the check and radio buttons. For
    // check, at (110,140) to (230,164) on the screen, the click goes to (115,152).
    click(r.left + 5, (r.top + r.bottom) / 2);
    pump();
    fact(name_of(w) + " clicked", take_log());
    fact(name_of(w) + " BM_GETCHECK", SendMessageA(w, BM_GETCHECK, 0, 0));
  }
  // The mouse click above has already toggled this automatic check box once, so BM_CLICK starts
  // from that state.
  SendMessageA(check, BM_CLICK, 0, 0);
  pump();
  fact("check BM_CLICK", take_log() + ", checked " + std::to_string(SendMessageA(check, BM_GETCHECK, 0, 0)));

  fact("edit text", window_text(edit));
  // Selects from position 1 up to, not including, 3: the "ex" of "Text1". Replacing it with "XY"
  // below should leave "TXYt1".
  SendMessageA(edit, EM_SETSEL, 1, 3);
  DWORD start = 0, end = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  fact("edit selection", std::to_string(start) + "-" + std::to_string(end));
  SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("XY"));
  pump();
  fact("edit after EM_REPLACESEL", window_text(edit) + "; " + take_log());
  SetWindowTextA(edit, "Hello");
  pump();
  fact("edit after SetWindowTextA", window_text(edit) + "; " + take_log());
  // An end of -1 means the end of the text, so "Hello" should read back as 0-5.
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  fact("edit select all", std::to_string(start) + "-" + std::to_string(end));
  fact("edit length", GetWindowTextLengthA(edit));

  for (const char* item : {"one", "two", "three"}) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  // The list has no LBS_SORT, so strings stay where they are put: zero, one, two, three. Index 1
  // is then "one".
  SendMessageA(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("zero"));
  fact("list count", SendMessageA(list, LB_GETCOUNT, 0, 0));
  char item[32] = {};
  SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(item));
  fact("list item 1", item);
  fact("list selection at first", SendMessageA(list, LB_GETCURSEL, 0, 0));
  // Selects by message rather than by the user, and the log then tells whether the parent hears of
  // it.
  SendMessageA(list, LB_SETCURSEL, 2, 0);
  pump();
  fact("list LB_SETCURSEL notifies", take_log());
  fact("list selection", SendMessageA(list, LB_GETCURSEL, 0, 0));
  // The result is the number of strings left, here 3 of 4. Index 9 in the next call is therefore
  // well past the end, and LB_ERR is the expected answer.
  fact("list LB_DELETESTRING", SendMessageA(list, LB_DELETESTRING, 0, 0));
  fact("list LB_GETTEXT out of range", SendMessageA(list, LB_GETTEXT, 9, reinterpret_cast<LPARAM>(item)));
  DestroyWindow(top);
  DeleteObject(parent_brush);
  return 0;
}
