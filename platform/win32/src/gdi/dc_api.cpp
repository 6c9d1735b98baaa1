// CreateCompatibleDC, DeleteDC, SaveDC, RestoreDC, SelectObject and the
// questions a program asks a DC.
#include "common/platform.h"
#include "gdi/dc.h"
#include "screen/framebuffer.h"

using namespace w32::gdi;

namespace {

// SelectObject of a bitmap: only memory DCs hold one, and a bitmap lives in at
// most one DC at a time (the shared stock bitmap excepted).
HGDIOBJ select_bitmap(HDC h, Dc& dc, HGDIOBJ obj) {
  Bitmap* b = find_bitmap(obj);
  if (!dc.memory || !b) return nullptr;
  // A bitmap held by another DC is refused, while one already in h passes and is simply selected
  // again.
  if (b->selected_in && b->selected_in != h) return nullptr;
  HGDIOBJ old = dc.state.bitmap;
  // The old bitmap is let go before the new one is marked: when both are the same bitmap, the
  // reverse order would leave it selected but unmarked.
  if (Bitmap* ob = find_bitmap(old); ob && ob->selected_in == h) ob->selected_in = nullptr;
  if (!b->permanent) b->selected_in = h;
  dc.state.bitmap = static_cast<HBITMAP>(obj);
  refresh_clip(dc);
  return old;
}

}  // namespace

HDC WINAPI CreateCompatibleDC(HDC hdc) {
  w32::ensure_booted();
  if (hdc && !find_dc(hdc)) return nullptr;
  auto [h, dc] = add_dc();
  if (!dc) return nullptr;
  dc->memory = true;
  dc->state.bitmap = stock_bitmap();
  refresh_clip(*dc);
  return h;
}

BOOL WINAPI DeleteDC(HDC hdc) {
  Dc* dc = find_dc(hdc);
  if (!dc || !dc->memory) return FALSE;
  remove_dc(hdc);
  return TRUE;
}

int WINAPI SaveDC(HDC hdc) {
  Dc* dc = find_dc(hdc);
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  // The depth after the push is the level that RestoreDC takes, so the first save returns 1 and 0
  // is left to mean failure.
  return static_cast<int>(dc->saved.size());
}

BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
  Dc* dc = find_dc(hdc);
  if (!dc) return FALSE;
  long long depth = static_cast<long long>(dc->saved.size());
  // A negative number counts back from the newest save and a positive one names a level: with
  // three saved, -1 gives index 2 and 1 gives index 0.
  long long index = nSavedDC < 0 ? depth + nSavedDC : static_cast<long long>(nSavedDC) - 1;
  if (nSavedDC == 0 || index < 0 || index >= depth) return FALSE;
  DcState restored = dc->saved[static_cast<size_t>(index)];
  // The level restored goes too, along with those above it: restoring level 2 of 3 leaves one. The
  // state was copied out first because this destroys it.
  dc->saved.resize(static_cast<size_t>(index));
  HBITMAP bitmap = restored.bitmap;
  // The current bitmap stays in the state for now, so that select_bitmap below finds the true old
  // one and moves the selected_in marks with it.
  restored.bitmap = dc->state.bitmap;
  dc->state = std::move(restored);
  dc->drawing.forget();
  // Fails, keeping the current bitmap, when the saved one went into another DC meanwhile.
  if (dc->memory) select_bitmap(hdc, *dc, bitmap);
  refresh_clip(*dc);
  return TRUE;
}

int WINAPI GetDeviceCaps(HDC hdc, int index) {
  Dc* dc = find_dc(hdc);
  if (!dc) return 0;
  Surface s = surface_of(*dc);
  switch (index) {
    case HORZRES: return dc->memory ? s.width : w32::framebuffer().width;
    case VERTRES: return dc->memory ? s.height : w32::framebuffer().height;
    // 254 / 960 is 25.4 mm over the 96 pixels per inch reported below, so 960 pixels give 254 mm.
    case HORZSIZE: return (dc->memory ? s.width : w32::framebuffer().width) * 254 / 960;
    case VERTSIZE: return (dc->memory ? s.height : w32::framebuffer().height) * 254 / 960;
    case BITSPIXEL: return s.mono ? 1 : 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: return 0;
  }
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  Dc* dc = find_dc(hdc);
  if (!dc) return nullptr;
  dc->drawing.forget();
  HGDIOBJ old = nullptr;
  switch (kind_of(h)) {
    case Kind::pen:
      if (!find_pen(h)) return nullptr;
      old = dc->state.pen;
      dc->state.pen = static_cast<HPEN>(h);
      return old;
    case Kind::brush:
      if (!find_brush(h)) return nullptr;
      old = dc->state.brush;
      dc->state.brush = static_cast<HBRUSH>(h);
      return old;
    case Kind::font:
      if (!find_font(h)) return nullptr;
      old = dc->state.font;
      dc->state.font = static_cast<HFONT>(h);
      return old;
    case Kind::bitmap: return select_bitmap(hdc, *dc, h);
    case Kind::region: {
      int type = SelectClipRgn(hdc, static_cast<HRGN>(h));
      // A region yields its clip type cast to a handle, not a previous object, so the result can't
      // be selected back.
      return type == ERROR ? HGDI_ERROR : reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(type));
    }
    default: return nullptr;
  }
}

HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
  Dc* dc = find_dc(hdc);
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_PEN: return dc->state.pen;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_FONT: return dc->state.font;
    case OBJ_BITMAP: return dc->memory ? dc->state.bitmap : nullptr;
    default: return nullptr;
  }
}
