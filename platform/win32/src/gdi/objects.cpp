/*
 * Owns the GDI objects and translates between them and their handles. One set of tables holds a
 * table per kind, and the tag in a handle's high bits picks the table, so a handle of the wrong
 * kind finds nothing. Objects enter through the add functions, which also count the permanent
 * ones, and that count is later subtracted to report what the program made. The permanent objects
 * must be created before the stock lookups return anything, and destroying everything clears those
 * lookups as well.
 */
#include "gdi/objects.h"

#include <cstdint>

#include "gdi/font_face.h"
#include "gdi/sys_colors.h"

namespace w32::gdi {
namespace {

// Tags far from the window manager's so no handle value of another table can meet ours.
constexpr uint32_t kPenTag = 0x41, kBrushTag = 0x42, kBitmapTag = 0x43, kFontTag = 0x44, kRegionTag = 0x45;

struct Tables {
  HandleTable<Pen> pens{kPenTag};
  HandleTable<Brush> brushes{kBrushTag};
  HandleTable<Bitmap> bitmaps{kBitmapTag};
  HandleTable<Font> fonts{kFontTag};
  HandleTable<RegionObject> regions{kRegionTag};
  // Zeroed, so an index for which no object is made reads as a null handle.
  HGDIOBJ stock[DC_PEN + 1] = {};
  HBITMAP stock_bitmap = nullptr;
  HBRUSH sys_brushes[kSysColorCount] = {};
  // Counts objects added as permanent. It needs a slot for every Kind value, so a new kind means a
  // longer array.
  int permanent[7] = {};  // by Kind
};

Tables& tables() {
  static Tables t;
  return t;
}

// Bits 24 to 30 are the tag and the top bit is ignored: 0x41000005 gives 0x41, the pen tag. A null
// handle gives 0, which no table uses.
uint32_t tag_of(const void* h) { return (handle_value(h) >> 24) & 0x7F; }

// The tag is checked before the table is asked, so a brush handle passed as a pen yields null.
template <class T>
T* lookup(const HandleTable<T>& table, uint32_t tag, HGDIOBJ h) {
  return tag_of(h) == tag ? table.get(handle_value(h)) : nullptr;
}

template <class H, class T>
H add_to(HandleTable<T>& table, std::unique_ptr<T> object, Kind kind) {
  // Read before the move, which leaves the object pointer empty.
  bool permanent = object->permanent;
  uint32_t value = table.add(std::move(object));
  if (value && permanent) ++tables().permanent[static_cast<int>(kind)];
  return to_handle<H>(value);
}

std::unique_ptr<Pen> make_pen(int style, COLORREF color) {
  auto pen = std::make_unique<Pen>();
  pen->permanent = true;
  pen->style = style;
  pen->color = color;
  return pen;
}

std::unique_ptr<Brush> make_brush(int style, COLORREF color) {
  auto brush = std::make_unique<Brush>();
  brush->permanent = true;
  brush->style = style;
  brush->color = color;
  return brush;
}

std::unique_ptr<Font> make_font(LONG height, LONG weight, const char* face, BYTE pitch_family) {
  auto font = std::make_unique<Font>();
  font->permanent = true;
  font->log.lfHeight = height;
  font->log.lfWeight = weight;
  font->log.lfPitchAndFamily = pitch_family;
  // Stops one short of the array, so the zero from the value-initialised log always ends the name.
  for (int i = 0; face[i] && i < LF_FACESIZE - 1; ++i) font->log.lfFaceName[i] = face[i];
  return font;
}

}  // namespace

// Describes the pixels without copying them, so the result must not outlive the bitmap or a
// reallocation of its storage. Storage holds one element per pixel even at one bit per pixel.
Surface Bitmap::surface() {
  Surface s;
  s.width = width;
  s.height = height;
  s.mono = bits_pixel == 1;
  s.keep = s.mono ? 0x00FFFFFFu : 0xFFFFFFFFu;
  // A bottom-up bitmap is walked backwards so that row 0 is still the top. With width 4 and height
  // 3 the base is element 8 and the stride -4, giving rows at 8, 4 and 0.
  s.stride = bottom_up ? -static_cast<ptrdiff_t>(width) : width;
  s.base = storage.data() + (bottom_up ? static_cast<ptrdiff_t>(height - 1) * width : 0);
  return s;
}

Kind kind_of(const void* h) {
  switch (tag_of(h)) {
    case kPenTag: return Kind::pen;
    case kBrushTag: return Kind::brush;
    case kBitmapTag: return Kind::bitmap;
    case kFontTag: return Kind::font;
    case kRegionTag: return Kind::region;
    default: return Kind::none;
  }
}

Pen* find_pen(HGDIOBJ h) { return lookup(tables().pens, kPenTag, h); }
Brush* find_brush(HGDIOBJ h) { return lookup(tables().brushes, kBrushTag, h); }
Bitmap* find_bitmap(HGDIOBJ h) { return lookup(tables().bitmaps, kBitmapTag, h); }
Font* find_font(HGDIOBJ h) { return lookup(tables().fonts, kFontTag, h); }
RegionObject* find_region(HGDIOBJ h) { return lookup(tables().regions, kRegionTag, h); }

// Resolves the kind first and then looks in that table, so a stale handle with a good tag still
// depends on the table's answer.
Object* find_object(HGDIOBJ h) {
  switch (kind_of(h)) {
    case Kind::pen: return find_pen(h);
    case Kind::brush: return find_brush(h);
    case Kind::bitmap: return find_bitmap(h);
    case Kind::font: return find_font(h);
    case Kind::region: return find_region(h);
    default: return nullptr;
  }
}

HPEN add_pen(std::unique_ptr<Pen> pen) { return add_to<HPEN>(tables().pens, std::move(pen), Kind::pen); }
HBRUSH add_brush(std::unique_ptr<Brush> brush) {
  return add_to<HBRUSH>(tables().brushes, std::move(brush), Kind::brush);
}
HBITMAP add_bitmap(std::unique_ptr<Bitmap> bitmap) {
  return add_to<HBITMAP>(tables().bitmaps, std::move(bitmap), Kind::bitmap);
}
HFONT add_font(std::unique_ptr<Font> font) { return add_to<HFONT>(tables().fonts, std::move(font), Kind::font); }
HRGN add_region(std::unique_ptr<RegionObject> region) {
  return add_to<HRGN>(tables().regions, std::move(region), Kind::region);
}

// Does not ask whether a DC still has the object selected; DeleteObject makes that check before
// calling.
bool remove_object(HGDIOBJ h) {
  Object* object = find_object(h);
  if (!object || object->permanent) return false;
  uint32_t v = handle_value(h);
  Tables& t = tables();
  switch (kind_of(h)) {
    case Kind::pen: t.pens.remove(v); break;
    case Kind::brush: t.brushes.remove(v); break;
    case Kind::bitmap: t.bitmaps.remove(v); break;
    case Kind::font: t.fonts.remove(v); break;
    case Kind::region: t.regions.remove(v); break;
    default: return false;
  }
  return true;
}

// The table sizes include permanent objects, so these are taken off. The four stock pens plus two
// made by the program give 6 - 4 = 2.
int live_objects(Kind kind) {
  const Tables& t = tables();
  size_t n = 0;
  switch (kind) {
    case Kind::pen: n = t.pens.size(); break;
    case Kind::brush: n = t.brushes.size(); break;
    case Kind::bitmap: n = t.bitmaps.size(); break;
    case Kind::font: n = t.fonts.size(); break;
    case Kind::region: n = t.regions.size(); break;
    default: return 0;
  }
  return static_cast<int>(n) - t.permanent[static_cast<int>(kind)];
}

HGDIOBJ stock_object(int index) {
  if (index < 0 || index > DC_PEN) return nullptr;
  return tables().stock[index];
}
HBITMAP stock_bitmap() { return tables().stock_bitmap; }
// The index must lie from 0 to kSysColorCount - 1; unlike stock_object, there is no null answer
// for others.
HBRUSH sys_color_brush(int index) { return tables().sys_brushes[index]; }

// Fills empty tables. A second run without destroy_all_objects() between would add another
// permanent set and leave the first without a stock entry.
void create_permanent_objects() {
  Tables& t = tables();
  t.stock[WHITE_BRUSH] = add_brush(make_brush(BS_SOLID, RGB(255, 255, 255)));
  t.stock[LTGRAY_BRUSH] = add_brush(make_brush(BS_SOLID, RGB(192, 192, 192)));
  t.stock[GRAY_BRUSH] = add_brush(make_brush(BS_SOLID, RGB(128, 128, 128)));
  t.stock[DKGRAY_BRUSH] = add_brush(make_brush(BS_SOLID, RGB(64, 64, 64)));
  t.stock[BLACK_BRUSH] = add_brush(make_brush(BS_SOLID, RGB(0, 0, 0)));
  t.stock[NULL_BRUSH] = add_brush(make_brush(BS_NULL, 0));
  auto dc_brush = make_brush(BS_SOLID, RGB(255, 255, 255));
  // Marks the brush whose colour comes from the DC; the white given here belongs to the object
  // itself.
  dc_brush->dc_brush = true;
  t.stock[DC_BRUSH] = add_brush(std::move(dc_brush));
  t.stock[WHITE_PEN] = add_pen(make_pen(PS_SOLID, RGB(255, 255, 255)));
  t.stock[BLACK_PEN] = add_pen(make_pen(PS_SOLID, RGB(0, 0, 0)));
  t.stock[NULL_PEN] = add_pen(make_pen(PS_NULL, 0));
  auto dc_pen = make_pen(PS_SOLID, RGB(0, 0, 0));
  dc_pen->dc_pen = true;
  t.stock[DC_PEN] = add_pen(std::move(dc_pen));

  // Positive heights ask for a cell height and the negative ones below for an em size, as
  // FontFace::realize reads them.
  t.stock[SYSTEM_FONT] = add_font(make_font(16, FW_BOLD, kSystemFace, VARIABLE_PITCH | FF_SWISS));
  t.stock[DEVICE_DEFAULT_FONT] = add_font(make_font(16, FW_BOLD, kSystemFace, VARIABLE_PITCH | FF_SWISS));
  t.stock[ANSI_VAR_FONT] = add_font(make_font(-11, FW_NORMAL, kGuiFace, VARIABLE_PITCH | FF_SWISS));
  t.stock[DEFAULT_GUI_FONT] = add_font(make_font(-11, FW_NORMAL, kGuiFace, VARIABLE_PITCH | FF_SWISS));
  for (int i : {OEM_FIXED_FONT, ANSI_FIXED_FONT, SYSTEM_FIXED_FONT})
    t.stock[i] = add_font(make_font(-13, FW_NORMAL, kFixedFace, FIXED_PITCH | FF_MODERN));

  auto one = std::make_unique<Bitmap>();
  one->permanent = true;
  one->width = one->height = 1;
  one->bits_pixel = 1;
  // One element is enough for the single pixel, and it starts as zero.
  one->storage.assign(1, 0);
  t.stock_bitmap = add_bitmap(std::move(one));

  // The colours are read once, here, so these brushes keep the values sys_color gave at creation.
  for (int i = 0; i < kSysColorCount; ++i) t.sys_brushes[i] = add_brush(make_brush(BS_SOLID, sys_color(i)));
}

// Replacing the whole set frees permanent objects too and zeroes the counts and stock handles
// together, so they cannot disagree.
void destroy_all_objects() { tables() = Tables{}; }

}  // namespace w32::gdi
