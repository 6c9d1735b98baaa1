// A small picture (an icon) that picture boxes and the directory list draw.
#pragma once

#include <cstdint>
#include <vector>

namespace forms {

struct Picture {
  int width = 0;
  int height = 0;
  // 0xAARRGGBB, row after row from the top; pixels with alpha 0 are
  // transparent, every other pixel is drawn opaque.
  std::vector<std::uint32_t> pixels{};

  bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace forms
