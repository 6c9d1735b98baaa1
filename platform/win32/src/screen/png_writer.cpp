#include "screen/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace w32::screen {

bool write_png(const char* path, const Framebuffer& fb) {
  if (fb.width <= 0 || fb.height <= 0) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "wb"), &std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(fb.width), static_cast<png_uint_32>(fb.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // A screen is mostly flat areas and rows like the one above: the fastest
  // level with the difference to that row packs it nearly as small as the
  // default does, in a fraction of the time.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  // Each 0x00RRGGBB pixel lies in memory as blue, green, red and a zero byte.
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < fb.height; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(fb.row(y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::ferror(file.get()) == 0;
}

}  // namespace w32::screen
