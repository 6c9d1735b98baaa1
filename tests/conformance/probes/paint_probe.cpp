// Invalidation, erasing and painting: which messages come when, what
// GetUpdateRect and the erase DC's clip box say inside WM_ERASEBKGND, and
// RedrawWindow's flags.
#include "probe.h"

using namespace probe;

namespace {

// Carries orders into the handler (answer, validate) and observations out of it (update, clip). A
// value still "unset" means that no WM_ERASEBKGND came since the last reset.
struct EraseSeen {
  std::string update = "unset", clip = "unset";
  LRESULT answer = 1;
  bool validate = false;  // ValidateRect what GetUpdateRect gives
} erase;
// Holds fErase from the latest WM_PAINT and is not reset between steps; -1 means none has come
// yet.
BOOL paint_erase_flag = -1;

// Answers WM_ERASEBKGND and WM_PAINT itself. BeginPaint can send WM_ERASEBKGND, so the handler may
// be entered again, and fill in erase, before that call returns.
LRESULT handler(HWND window, UINT message, WPARAM wparam, LPARAM, bool& handled) {
  if (message == WM_ERASEBKGND) {
    RECT u{}, clip{};
    // FALSE keeps the query from causing an erase of its own.
    erase.update = GetUpdateRect(window, &u, FALSE) ? text(u) : "empty";
    GetClipBox(reinterpret_cast<HDC>(wparam), &clip);
    erase.clip = text(clip);
    if (erase.validate) ValidateRect(window, &u);
    handled = true;
    return erase.answer;
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    BeginPaint(window, &ps);
    paint_erase_flag = ps.fErase;
    RECT u{};
    // BeginPaint has validated the window by now, so " still invalid" would point to an update
    // area that outlived it.
    log().push_back("rcPaint " + text(ps.rcPaint) + (GetUpdateRect(window, &u, FALSE) ? " still invalid" : ""));
    EndPaint(window, &ps);
    handled = true;
    return 0;
  }
  return 0;
}

// Also puts erase back to its defaults, so answer and validate must be set again after this call
// if a later step needs them.
void erase_facts(const std::string& what) {
  fact(what + ": GetUpdateRect in WM_ERASEBKGND", erase.update);
  fact(what + ": clip box in WM_ERASEBKGND", erase.clip);
  erase = {};
}

std::string update_of(HWND window) {
  RECT u{};
  return GetUpdateRect(window, &u, FALSE) ? text(u) : "none";
}

}  // namespace

int main() {
  watched() = {{WM_PAINT, "WM_PAINT"}, {WM_ERASEBKGND, "WM_ERASEBKGND"}, {WM_NCPAINT, "WM_NCPAINT"}};
  const char* cls = register_class("ProbePaint");
  HWND top = make("top", cls, WS_POPUP | WS_VISIBLE, 100, 100, 200, 150);
  handlers()[top] = handler;
  // Lets the window do its first painting, so that the steps below start with nothing invalid and
  // an empty log.
  pump();
  take_log();

  const RECT part{10, 20, 60, 50};
  // RDW_ERASENOW erases before the call returns but leaves WM_PAINT to the queue, so the log is
  // read once after the call and once after the pump.
  RedrawWindow(top, &part, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
  fact("ERASENOW: inside the call", take_log());
  erase_facts("ERASENOW");
  pump();
  fact("ERASENOW: from the queue", take_log());

  // The handler now validates the update rectangle in the middle of the erase; the facts show what
  // is left to paint afterwards.
  erase.validate = true;
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
  fact("ERASENOW validating: update after", update_of(top));
  pump();
  fact("ERASENOW validating: from the queue", take_log());
  // Reset by hand, since erase_facts is not called in this step and validate would otherwise stay
  // on.
  erase = {};

  // The same call without RDW_ERASE, so the new update area is not marked for erasing.
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASENOW);
  fact("ERASENOW without ERASE: inside the call", take_log());
  pump();
  fact("ERASENOW without ERASE: fErase", paint_erase_flag);
  take_log();

  // A 0 says the background was not erased. It stays in force for two runs, the first erasing
  // early through RDW_ERASENOW and the second inside BeginPaint; the run after the reset answers 1
  // for comparison.
  erase.answer = 0;
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
  pump();
  fact("erase answered 0 early: fErase", paint_erase_flag);
  InvalidateRect(top, nullptr, TRUE);
  pump();
  fact("erase answered 0 in BeginPaint: fErase", paint_erase_flag);
  erase = {};
  InvalidateRect(top, nullptr, TRUE);
  pump();
  fact("erase answered 1 in BeginPaint: fErase", paint_erase_flag);
  take_log();

  // Two rectangles that do not touch, with columns 60 to 69 free between them. Their bounding box
  // is (10,20) to (90,80), so a result can be told apart as the box or the exact region.
  const RECT a{10, 20, 60, 50}, b{70, 30, 90, 80};
  struct Path {
    const char* name;
    void (*paint)(HWND);
  } paths[] = {
      {"queue", [](HWND) { pump(); }},
      {"UPDATENOW", [](HWND w) { RedrawWindow(w, nullptr, nullptr, RDW_UPDATENOW); }},
      {"UpdateWindow", [](HWND w) { UpdateWindow(w); }},
  };
  // Each path paints the same two-part update area, so differences in the facts come from what set
  // off the painting.
  for (const Path& path : paths) {
    InvalidateRect(top, &a, TRUE);
    InvalidateRect(top, &b, TRUE);
    path.paint(top);
    fact(std::string("BeginPaint by ") + path.name + ": messages", take_log());
    erase_facts(std::string("BeginPaint by ") + path.name);
  }

  // Asks for a WM_PAINT although nothing is invalid.
  RedrawWindow(top, nullptr, nullptr, RDW_INTERNALPAINT);
  pump();
  fact("INTERNALPAINT: from the queue", take_log());
  InvalidateRect(top, nullptr, FALSE);
  // Takes back both the update area and any internal paint request before the queue is looked at.
  RedrawWindow(top, nullptr, nullptr, RDW_VALIDATE | RDW_NOINTERNALPAINT);
  pump();
  fact("VALIDATE: from the queue", take_log());
  InvalidateRect(top, &a, FALSE);
  ValidateRect(top, &part);
  fact("ValidateRect of a part: update", update_of(top));
  // GetUpdateRgn fills a region that must already exist, so an empty one is made first. Its result
  // is the kind of region, not a success flag.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  InvalidateRect(top, &a, FALSE);
  InvalidateRect(top, &b, FALSE);
  fact("two rectangles: GetUpdateRgn", GetUpdateRgn(top, region, FALSE));
  fact("two rectangles: (15,25) in the region", PtInRegion(region, 15, 25));
  // This point is inside the bounding box but in the gap between a and b.
  fact("two rectangles: (65,25) in the region", PtInRegion(region, 65, 25));
  DeleteObject(region);
  ValidateRect(top, nullptr);

  // The border gives this window a frame to paint, which top lacks.
  HWND framed = make("framed", cls, WS_POPUP | WS_VISIBLE | WS_BORDER, 400, 100, 100, 100);
  handlers()[framed] = handler;
  pump();
  take_log();
  RedrawWindow(framed, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASENOW);
  fact("FRAME with ERASENOW: inside the call", take_log());
  RedrawWindow(framed, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
  // Withdraws the frame request of the line before, before any pump, so the log shows whether a
  // WM_NCPAINT is still due.
  RedrawWindow(framed, nullptr, nullptr, RDW_VALIDATE | RDW_NOFRAME);
  pump();
  fact("NOFRAME: from the queue", take_log());

  struct Children {
    DWORD style;
    UINT flags;
  } children[] = {{WS_CLIPCHILDREN, RDW_INVALIDATE},
                  {WS_CLIPCHILDREN, RDW_INVALIDATE | RDW_ALLCHILDREN},
                  {0, RDW_INVALIDATE},
                  {0, RDW_INVALIDATE | RDW_NOCHILDREN}};
  // Families live inside one host: a top-level window takes long to go under Wine.
  HWND host = make("host", cls, WS_POPUP | WS_VISIBLE, 100, 300, 300, 200);
  for (const Children& c : children) {
    HWND parent = make("parent", cls, WS_CHILD | WS_VISIBLE | c.style, 10, 10, 200, 150, host);
    HWND child = make("child", cls, WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, parent);
    pump();
    // The child starts at (20,20) in the parent, so this corner overlaps it by 20 by 20 pixels. If
    // the child is invalidated too, its update area should be (0,0) to (20,20) in its own
    // coordinates.
    const RECT corner{0, 0, 40, 40};
    RedrawWindow(parent, &corner, nullptr, c.flags);
    const std::string which = "children " + std::to_string(c.style) + " " + std::to_string(c.flags);
    fact(which + ": child update", update_of(child));
    fact(which + ": parent update", update_of(parent));
    // Takes the child along, so the next pair starts afresh in the same place.
    DestroyWindow(parent);
  }
  HWND parent = make("parent", cls, WS_CHILD | WS_VISIBLE, 10, 10, 200, 150, host);
  HWND first = make("first", cls, WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, parent);
  make("second", cls, WS_CHILD | WS_VISIBLE, 80, 20, 50, 50, parent);
  make("grandchild", cls, WS_CHILD | WS_VISIBLE, 5, 5, 15, 15, first);
  pump();
  watched() = {{WM_PAINT, "WM_PAINT"}};
  take_log();
  InvalidateRect(parent, nullptr, TRUE);
  pump();
  std::string order;
  for (const std::string& line : log())
    if (line.find("WM_PAINT") != std::string::npos) order += line.substr(0, line.find(' ')) + " ";
  log().clear();
  fact("paint order of a family", order);

  // Drawing in a locked window does not show; the lock's end repaints it.
  HWND locked = make("locked", cls, WS_POPUP | WS_VISIBLE, 400, 300, 100, 100);
  pump();
  // The middle of the locked window, read after the pump so that its normal background is there to
  // compare with.
  const COLORREF before = screen_pixel(450, 350);
  LockWindowUpdate(locked);
  HDC dc = GetDC(locked);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  const RECT all{0, 0, 100, 100};
  FillRect(dc, &all, red);
  ReleaseDC(locked, dc);
  pump();
  fact("lock: drawing while locked shows", screen_pixel(450, 350) != before);
  // Null ends the lock, and the pump after it lets the repaint happen before the pixel is read
  // again.
  LockWindowUpdate(nullptr);
  pump();
  fact("lock: after unlocking the window is repainted", screen_pixel(450, 350) == before);
  DeleteObject(red);
  return 0;
}
