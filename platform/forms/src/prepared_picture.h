// A Picture made ready to draw: its colours in a bitmap kept selected in a
// memory DC of its own, and a monochrome mask that is 1 where the picture is
// opaque, so each paint is one masked blit.
#pragma once

#include <windows.h>

#include "forms/picture.h"

namespace forms::detail {

class PreparedPicture {
 public:
  explicit PreparedPicture(const Picture& picture);
  ~PreparedPicture();
  PreparedPicture(const PreparedPicture&) = delete;
  PreparedPicture& operator=(const PreparedPicture&) = delete;

  // Draws the picture with its top left at (x, y), leaving transparent pixels alone.
  void draw(HDC dc, int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  HDC memory_ = nullptr;
  HBITMAP colours_ = nullptr;
  HGDIOBJ old_bitmap_ = nullptr;
  HBITMAP mask_ = nullptr;
};

}  // namespace forms::detail
