// GDI objects and their handles. Each kind has a table of its own with a tag
// of its own, so a handle says what it names. Stock and system-colour objects
// are permanent: DeleteObject leaves them alone and the counters skip them.
#pragma once

#include <memory>
#include <vector>

#include "common/handle_table.h"
#include "gdi/raster.h"
#include "gdi/region.h"
#include "gdi/surface.h"

namespace w32::gdi {

struct FontFace;

struct Object {
  bool permanent = false;
};

struct Pen : Object {
  int style = PS_SOLID;
  int width = 0;
  COLORREF color = 0;
  bool dc_pen = false;  // the stock DC_PEN: its colour is the DC's
};

struct Brush : Object {
  int style = BS_SOLID;
  COLORREF color = 0;
  std::shared_ptr<const Pattern> pattern;  // BS_PATTERN
  HBITMAP pattern_source = nullptr;        // what GetObjectA reports as lbHatch
  bool dc_brush = false;                   // the stock DC_BRUSH
};

struct Bitmap : Object {
  int width = 0;
  int height = 0;
  int bits_pixel = 32;  // 1 or 32
  std::vector<uint32_t> storage;
  bool dib = false;
  bool bottom_up = false;
  HDC selected_in = nullptr;  // the memory DC holding it (not for the shared stock bitmap)

  Surface surface();
  uint32_t* bits() { return storage.data(); }
};

struct Font : Object {
  LOGFONTA log{};
  std::shared_ptr<FontFace> face;  // realised on first use
};

struct RegionObject : Object {
  Region region;
};

enum class Kind { none, pen, brush, bitmap, font, region, dc };

// The kind a handle's tag says; Kind::none for 0 and foreign values.
Kind kind_of(const void* handle);

Pen* find_pen(HGDIOBJ h);
Brush* find_brush(HGDIOBJ h);
Bitmap* find_bitmap(HGDIOBJ h);
Font* find_font(HGDIOBJ h);
RegionObject* find_region(HGDIOBJ h);
Object* find_object(HGDIOBJ h);

HPEN add_pen(std::unique_ptr<Pen> pen);
HBRUSH add_brush(std::unique_ptr<Brush> brush);
HBITMAP add_bitmap(std::unique_ptr<Bitmap> bitmap);
HFONT add_font(std::unique_ptr<Font> font);
HRGN add_region(std::unique_ptr<RegionObject> region);
// Frees a non-permanent object; false if it is permanent or not live.
bool remove_object(HGDIOBJ h);

// Live objects of a kind that the program made.
int live_objects(Kind kind);

// Stock objects by GetStockObject index, and the shared 1x1 bitmap that a new
// memory DC holds.
HGDIOBJ stock_object(int index);
HBITMAP stock_bitmap();
HBRUSH sys_color_brush(int index);

// NULLREGION, SIMPLEREGION or COMPLEXREGION.
int region_type(const Region& r);

void create_permanent_objects();
void destroy_all_objects();

}  // namespace w32::gdi
