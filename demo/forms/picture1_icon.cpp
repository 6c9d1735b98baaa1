/*
 * Turns a 32-row letter map into a picture of 32-bit pixels. Rows are read top to bottom and
 * letters left to right, each passing through one colour lookup, so the pixel at row r and column
 * c lands at index r * 32 + c. The map is the only thing to edit when the drawing changes, as long
 * as its rows keep their length.
 */
#include "demo/forms/picture1_icon.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace demo {
namespace {

constexpr int kSize = 32;

// One letter a pixel; '.' is transparent.
constexpr std::array<std::string_view, kSize> kPixelMap{
    "................................",
    "................................",
    ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkk..",
    ".knnnnnnnnnnnnnnnnnnnnnnnnnnnk..",
    ".knnnnnnnnnnnnnnnnnnnnngkgkgnkss",
    ".knnwwwwwwwwwnnnnnnnnnnggkggnkss",
    ".knnnnnnnnnnnnnnnnnnnnngkgkgnkss",
    ".knnnnnnnnnnnnnnnnnnnnnnnnnnnkss",
    ".kgggggggggggggggggggggggggggkss",
    ".kgggggggggggggggggggggggggggkss",
    ".kgggggggggggggggggggggggggggkss",
    ".kgdgggkkkgdgkkkgggkkkgdgggdgkss",
    ".kgggggkwkoookwkoookwkgggggggkss",
    ".kgggggkkkyyykkkyyykkkgggggggkss",
    ".kggggggoyyyyyyyyyyyoggggggggkss",
    ".kgdgggdoyyyyyyyyyyyoggdgggdgkss",
    ".kgggggkkkyoooooooykkkgggggggkss",
    ".kgggggkwkyyyyyyyyykwkgggggggkss",
    ".kgggggkkkyoooooyyykkkgggggggkss",
    ".kgdgggdoyyyyyyyyyyyoggdgggdgkss",
    ".kggggggoyyyyyyyyyyyoggggggggkss",
    ".kgggggkkkyyykkkyyykkkgggggggkss",
    ".kgggggkwkoookwkoookwkgggggggkss",
    ".kgdgggkkkgdgkkkgggkkkgdgggdgkss",
    ".kgggggggggggggggggggggggggggkss",
    ".kgggggggggggggggggggggggggggkss",
    ".kgggggggggggggggggggggggggggkss",
    ".kgdgggdgggdgggdgggdgggdgggdgkss",
    ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkkss",
    "...sssssssssssssssssssssssssssss",
    "...sssssssssssssssssssssssssssss",
    "................................",
};

// The top byte is 0xFF for each listed letter and 0 for anything else, so a mistyped letter turns
// out as transparent as '.'.
std::uint32_t colour_of(char letter) {
  switch (letter) {
    case 'k': return 0xFF000000;  // outline and grab boxes
    case 'n': return 0xFF000080;  // caption
    case 'w': return 0xFFFFFFFF;
    case 'g': return 0xFFC0C0C0;  // form face
    case 'd': return 0xFF808080;  // grid dots
    case 'o': return 0xFFE08000;  // the selected control's edge
    case 'y': return 0xFFFFD000;  // its face
    case 's': return 0xFF606060;  // shadow
    default: return 0x00000000;
  }
}

}  // namespace

forms::Picture picture1_icon() {
  forms::Picture picture;
  picture.width = kSize;
  picture.height = kSize;
  picture.pixels.reserve(kSize * kSize);
  // For example, the first 'k' of the third row is pixel 2 * 32 + 1 = 65 and becomes 0xFF000000.
  for (std::string_view row : kPixelMap)
    for (char letter : row) picture.pixels.push_back(colour_of(letter));
  return picture;
}

}  // namespace demo
