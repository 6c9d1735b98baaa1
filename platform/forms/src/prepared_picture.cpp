#include "prepared_picture.h"

#include <cstdint>
#include <vector>

namespace forms::detail {
namespace {

// The background operation that leaves the destination as it is.
constexpr DWORD keep_destination = 0x00AA0029;

bool opaque(std::uint32_t pixel) { return (pixel >> 24) != 0; }

// A monochrome bitmap with a 1 for each opaque pixel; rows are whole 16-bit words, the leftmost pixel the high bit.
HBITMAP opaque_mask(const Picture& picture) {
  const size_t row_bytes = (static_cast<size_t>(picture.width) + 15) / 16 * 2;
  std::vector<BYTE> bits(row_bytes * static_cast<size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (opaque(picture.pixels[static_cast<size_t>(y) * picture.width + x]))
        bits[static_cast<size_t>(y) * row_bytes + static_cast<size_t>(x) / 8] |= static_cast<BYTE>(0x80u >> (x % 8));
  return CreateBitmap(picture.width, picture.height, 1, 1, bits.data());
}

}  // namespace

PreparedPicture::PreparedPicture(const Picture& picture) {
  if (picture.empty() || picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // top-down, as the picture's rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  memory_ = CreateCompatibleDC(nullptr);
  colours_ = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  mask_ = opaque_mask(picture);
  if (!memory_ || !colours_ || !mask_) return;
  // 32-bit DIB pixels are 0x00RRGGBB.
  auto* bits = static_cast<std::uint32_t*>(pixels);
  const size_t count = static_cast<size_t>(picture.width) * picture.height;
  for (size_t i = 0; i < count; ++i) bits[i] = picture.pixels[i] & 0x00FFFFFFu;
  old_bitmap_ = SelectObject(memory_, colours_);
  width_ = picture.width;
  height_ = picture.height;
}

PreparedPicture::~PreparedPicture() {
  if (old_bitmap_) SelectObject(memory_, old_bitmap_);
  if (memory_) DeleteDC(memory_);
  if (colours_) DeleteObject(colours_);
  if (mask_) DeleteObject(mask_);
}

void PreparedPicture::draw(HDC dc, int x, int y) const {
  if (width_ == 0) return;
  MaskBlt(dc, x, y, width_, height_, memory_, 0, 0, mask_, 0, 0, MAKEROP4(SRCCOPY, keep_destination));
}

}  // namespace forms::detail
