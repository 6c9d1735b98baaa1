#include "picture_paint.h"

#include <cstdint>

namespace forms::detail {
namespace {

// The picture over what lies under it, as a top-down 32-bit bitmap whose
// pixels are 0x00RRGGBB.
struct Composed {
  HDC memory = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  std::uint32_t* bits = nullptr;

  Composed(HDC dc, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    memory = CreateCompatibleDC(dc);
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (memory && bitmap) {
      old = SelectObject(memory, bitmap);
      bits = static_cast<std::uint32_t*>(pixels);
    }
  }
  ~Composed() {
    if (old) SelectObject(memory, old);
    if (bitmap) DeleteObject(bitmap);
    if (memory) DeleteDC(memory);
  }
  Composed(const Composed&) = delete;
  Composed& operator=(const Composed&) = delete;
};

}  // namespace

void draw_picture(HDC dc, const Picture& picture, int x, int y) {
  if (picture.empty() || picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height) return;
  // One blit, not a call per pixel: what lies under the picture is read, the
  // opaque pixels are put over it, and the whole goes back.
  Composed composed(dc, picture.width, picture.height);
  if (!composed.bits) return;
  BitBlt(composed.memory, 0, 0, picture.width, picture.height, dc, x, y, SRCCOPY);
  GdiFlush();
  const size_t count = static_cast<size_t>(picture.width) * picture.height;
  for (size_t i = 0; i < count; ++i) {
    const std::uint32_t pixel = picture.pixels[i];
    if ((pixel >> 24) != 0) composed.bits[i] = pixel & 0x00FFFFFFu;
  }
  BitBlt(dc, x, y, picture.width, picture.height, composed.memory, 0, 0, SRCCOPY);
}

}  // namespace forms::detail
