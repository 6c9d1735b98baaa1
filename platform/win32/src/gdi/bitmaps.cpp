// Monochrome and 32-bit bitmaps, DIB sections and their bits.
#include <cstring>

#include "common/platform.h"
#include "gdi/dc.h"

using namespace w32;
using namespace w32::gdi;

namespace {

// Larger bitmaps are refused before anything is allocated.
constexpr int kMaxSide = 16384;
// Two sides within kMaxSide can still be too many pixels together: 16384 by 4096 just fits, 16384
// by 4097 does not.
constexpr long long kMaxPixels = 1LL << 26;

bool size_ok(long long w, long long h) { return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels; }

// Bytes in one row of the bits that CreateBitmap and GetBitmapBits exchange.
long long row_bytes(const Bitmap& b) { return b.bits_pixel == 1 ? ((b.width + 15) / 16) * 2LL : b.width * 4LL; }

std::unique_ptr<Bitmap> new_bitmap(int w, int h, int bpp) {
  auto b = std::make_unique<Bitmap>();
  b->width = w;
  b->height = h;
  b->bits_pixel = bpp;
  // Each pixel gets one element whatever the depth, so monochrome bitmaps are unpacked in memory.
  // All start as zero, which is black.
  b->storage.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  return b;
}

// Reads up to `bytes` of packed rows into the bitmap; returns the bytes read.
long long read_bits(Bitmap& b, const BYTE* src, long long bytes) {
  Surface s = b.surface();
  long long stride = row_bytes(b), done = 0;
  // Only whole rows are taken. A monochrome bitmap 10 wide has 2-byte rows, so 5 bytes fill two
  // rows and the result is 4.
  for (int y = 0; y < b.height && done + stride <= bytes; ++y, done += stride) {
    const BYTE* in = src + done;
    uint32_t* row = s.row(y);
    if (b.bits_pixel == 1) {
      // The leftmost pixel is the highest bit: pixel 10 is found in byte 1 under the mask 0x20.
      for (int x = 0; x < b.width; ++x) row[x] = (in[x >> 3] & (0x80 >> (x & 7))) ? 0x00FFFFFFu : 0u;
    } else {
      std::memcpy(row, in, static_cast<size_t>(stride));
    }
  }
  return done;
}

long long write_bits(Bitmap& b, BYTE* out, long long bytes) {
  Surface s = b.surface();
  long long stride = row_bytes(b), done = 0;
  for (int y = 0; y < b.height && done + stride <= bytes; ++y, done += stride) {
    BYTE* dst = out + done;
    const uint32_t* row = s.row(y);
    if (b.bits_pixel == 1) {
      // The loop below only sets bits, so the row must be cleared first; this also leaves the
      // padding bits zero.
      std::memset(dst, 0, static_cast<size_t>(stride));
      for (int x = 0; x < b.width; ++x)
        if (row[x] & 0x00FFFFFFu) dst[x >> 3] = static_cast<BYTE>(dst[x >> 3] | (0x80 >> (x & 7)));
    } else {
      std::memcpy(dst, row, static_cast<size_t>(stride));
    }
  }
  return done;
}

}  // namespace

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void* lpBits) {
  ensure_booted();
  // A zero side is no error but yields the shared stock bitmap, before plane and depth are looked
  // at. Negative sides fail in size_ok.
  if (nWidth == 0 || nHeight == 0) return stock_bitmap();
  int bpp = static_cast<int>(nPlanes * nBitCount);
  if (nPlanes != 1 || (bpp != 1 && bpp != 32) || !size_ok(nWidth, nHeight)) return nullptr;
  auto b = new_bitmap(nWidth, nHeight, bpp);
  // The caller's buffer has no length to check; it must hold nHeight full rows, each padded to 16
  // bits when monochrome.
  if (lpBits) read_bits(*b, static_cast<const BYTE*>(lpBits), row_bytes(*b) * nHeight);
  return add_bitmap(std::move(b));
}

HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* pbm) {
  if (!pbm) return nullptr;
  return CreateBitmap(pbm->bmWidth, pbm->bmHeight, pbm->bmPlanes, pbm->bmBitsPixel, pbm->bmBits);
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  Dc* dc = find_dc(hdc);
  if (!dc) return nullptr;
  if (cx == 0 || cy == 0) return stock_bitmap();
  // Only a memory DC with a monochrome surface gives a monochrome bitmap; any other DC gives 32
  // bits.
  bool mono = dc->memory && surface_of(*dc).mono;
  return CreateBitmap(cx, cy, 1, mono ? 1 : 32, nullptr);
}

HBITMAP WINAPI CreateDIBSection(HDC, const BITMAPINFO* pbmi, UINT usage, void** ppvBits, HANDLE hSection, DWORD) {
  ensure_booted();
  if (ppvBits) *ppvBits = nullptr;
  if (!pbmi || usage != DIB_RGB_COLORS || hSection) return nullptr;
  const BITMAPINFOHEADER& h = pbmi->bmiHeader;
  // Widening before the negation matters for the lowest int, whose positive value does not fit in
  // 32 bits; size_ok then refuses it.
  long long height = h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight;
  if (h.biBitCount != 32 || (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) ||
      !size_ok(h.biWidth, height))
    return nullptr;
  auto b = new_bitmap(h.biWidth, static_cast<int>(height), 32);
  b->dib = true;
  b->bottom_up = h.biHeight > 0;
  // The address is taken before b is moved from. The move passes on ownership of the same Bitmap,
  // so the pointer still fits.
  void* bits = b->bits();
  HBITMAP handle = add_bitmap(std::move(b));
  if (handle && ppvBits) *ppvBits = bits;
  return handle;
}

LONG WINAPI GetBitmapBits(HBITMAP hbit, LONG cb, LPVOID lpvBits) {
  Bitmap* b = find_bitmap(hbit);
  if (!b || cb <= 0) return 0;
  // A null buffer asks for the size needed: 4 bytes per row for a monochrome bitmap 17 wide, times
  // its height.
  if (!lpvBits) return static_cast<LONG>(row_bytes(*b) * b->height);
  return static_cast<LONG>(write_bits(*b, static_cast<BYTE*>(lpvBits), cb));
}

LONG WINAPI SetBitmapBits(HBITMAP hbm, DWORD cb, const void* pvBits) {
  Bitmap* b = find_bitmap(hbm);
  // Bitmaps marked permanent refuse new bits.
  if (!b || !pvBits || b->permanent) return 0;
  return static_cast<LONG>(read_bits(*b, static_cast<const BYTE*>(pvBits), cb));
}
