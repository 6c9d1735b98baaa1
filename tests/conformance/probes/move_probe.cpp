// What moving, sizing, showing and reparenting a window leaves to repaint:
// the update regions of the window, its parent, its sibling and its child
// right after each change, and whether the window's pixels came along.
#include "demo/app/repaint_check.h"
#include "probe.h"

using namespace probe;

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);

// Each window paints its client area in the colour of its class background;
// the facts count the pixels each update region holds.
std::string update_of(HWND window) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  std::string result = "none";
  if (GetUpdateRgn(window, region, FALSE) != NULLREGION) {
    RECT bounds{};
    GetRgnBox(region, &bounds);
    long area = 0;
    for (int y = bounds.top; y < bounds.bottom; ++y)
      for (int x = bounds.left; x < bounds.right; ++x) area += PtInRegion(region, x, y) ? 1 : 0;
    result = text(bounds) + " area " + std::to_string(area);
  }
  DeleteObject(region);
  return result;
}

struct Family {
  HWND host, mover, sibling, inner;
};

void report(const std::string& what, const Family& f) {
  fact(what + ": host", update_of(f.host));
  fact(what + ": mover", update_of(f.mover));
  fact(what + ": sibling", update_of(f.sibling));
  fact(what + ": inner", update_of(f.inner));
}

// host (a clipping popup) holds mover, a box with a child inner, and sibling
// beside it; mover's class is given.
Family make_family(const char* mover_class, const char* plain) {
  Family f;
  f.host = make("host", plain, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100, 400, 300);
  f.mover = make("mover", mover_class, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 20, 20, 60, 40,
                 f.host);
  f.inner = make("inner", plain, WS_CHILD | WS_VISIBLE, 10, 10, 20, 10, f.mover);
  f.sibling = make("sibling", plain, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 200, 20, 60, 40, f.host);
  pump();
  return f;
}

void destroy(const Family& f) {
  DestroyWindow(f.host);
  pump();
}

}  // namespace

int main() {
  const char* plain = register_class("ProbeMovePlain", 0, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HBRUSH blue = CreateSolidBrush(kBlue);
  const char* keeping = register_class("ProbeMoveKeeping", 0, blue);
  const char* redrawing = register_class("ProbeMoveRedrawing", CS_HREDRAW | CS_VREDRAW, blue);
  const UINT keep = SWP_NOZORDER | SWP_NOACTIVATE;

  // Each change but those that ask for no redrawing leaves, once painted,
  // what a full repaint gives.
  struct Change {
    const char* name;
    bool redrawing_class;
    void (*make_change)(const Family&);
    bool redraws = true;
  } changes[] = {
      {"move", false, [](const Family& f) { SetWindowPos(f.mover, nullptr, 100, 60, 0, 0, SWP_NOSIZE | keep); }},
      {"move without copying", false,
       [](const Family& f) { SetWindowPos(f.mover, nullptr, 100, 60, 0, 0, SWP_NOSIZE | SWP_NOCOPYBITS | keep); }},
      {"move without redrawing", false,
       [](const Family& f) { SetWindowPos(f.mover, nullptr, 100, 60, 0, 0, SWP_NOSIZE | SWP_NOREDRAW | keep); }, false},
      {"MoveWindow", false, [](const Family& f) { MoveWindow(f.mover, 30, 25, 60, 40, TRUE); }},
      {"MoveWindow without repainting", false, [](const Family& f) { MoveWindow(f.mover, 30, 25, 60, 40, FALSE); },
       false},
      {"widen", false, [](const Family& f) { SetWindowPos(f.mover, nullptr, 0, 0, 90, 40, SWP_NOMOVE | keep); }},
      {"grow", false, [](const Family& f) { SetWindowPos(f.mover, nullptr, 0, 0, 90, 70, SWP_NOMOVE | keep); }},
      {"shrink", false, [](const Family& f) { SetWindowPos(f.mover, nullptr, 0, 0, 40, 30, SWP_NOMOVE | keep); }},
      {"grow to the left", false, [](const Family& f) { SetWindowPos(f.mover, nullptr, 10, 20, 70, 40, keep); }},
      {"grow with redraw styles", true,
       [](const Family& f) { SetWindowPos(f.mover, nullptr, 0, 0, 90, 70, SWP_NOMOVE | keep); }},
      {"shrink with redraw styles", true,
       [](const Family& f) { SetWindowPos(f.mover, nullptr, 0, 0, 40, 30, SWP_NOMOVE | keep); }},
      {"move under the sibling", false,
       [](const Family& f) { SetWindowPos(f.mover, f.sibling, 180, 30, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE); }},
      {"hide", false, [](const Family& f) { ShowWindow(f.mover, SW_HIDE); }},
      {"reparent into the sibling", false, [](const Family& f) { SetParent(f.mover, f.sibling); }},
  };
  for (const Change& change : changes) {
    Family f = make_family(change.redrawing_class ? redrawing : keeping, plain);
    change.make_change(f);
    report(change.name, f);
    if (change.redraws) {
      pump();
      fact(std::string(change.name) + ": painted", demo::full_repaint_check());
    }
    destroy(f);
  }

  // A window brought out from under its sibling shows, once more, what was hidden.
  Family f = make_family(keeping, plain);
  SetWindowPos(f.mover, f.sibling, 180, 30, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  pump();
  SetWindowPos(f.mover, nullptr, 150, 30, 0, 0, SWP_NOSIZE | keep);
  report("move out from under the sibling", f);
  pump();
  ShowWindow(f.mover, SW_HIDE);
  pump();
  ShowWindow(f.mover, SW_SHOWNA);
  report("show", f);
  destroy(f);

  // The pixels go with a moved window before anything repaints.
  f = make_family(keeping, plain);
  SetWindowPos(f.mover, nullptr, 100, 60, 0, 0, SWP_NOSIZE | keep);
  fact("pixels after a move: where the window went", hex(screen_pixel(100 + 100 + 40, 100 + 60 + 5)));
  fact("pixels after a move: its child", hex(screen_pixel(100 + 100 + 15, 100 + 60 + 15)));
  destroy(f);

  DeleteObject(blue);
  return 0;
}
