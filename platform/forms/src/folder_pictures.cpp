/*
 * Turns two character drawings into pictures of 32-bit pixels. Each picture is built at the first
 * call of its accessor and kept until the program ends, so callers may hold on to the reference.
 * The drawing is read row by row from the top, one character to a pixel.
 */
#include "folder_pictures.h"

#include <array>
#include <string_view>

namespace forms::detail {

namespace {

using Art = std::array<std::string_view, 16>;

// '.' transparent, 'k' outline, 'y' folder, 'l' lit face, 'd' shade.
constexpr Art closed_art = {
    "................", "................", "..kkkkk.........", ".kllllyk........",
    "kkkkkkkkkkkkkk..", "klllllllllllldk.", "klyyyyyyyyyyydk.", "klyyyyyyyyyyydk.",
    "klyyyyyyyyyyydk.", "klyyyyyyyyyyydk.", "klyyyyyyyyyyydk.", "klyyyyyyyyyyydk.",
    "kddddddddddddddk", ".kkkkkkkkkkkkkk.", "................", "................",
};

constexpr Art open_art = {
    "................", "................", "..kkkkk.........", ".kllllyk........",
    "kllllllkkkkkk...", "klyyyyyyyyyydk..", "klykkkkkkkkkkkkk", "klkllllllllllldk",
    "kkllyyyyyyyyyk..", "kklyyyyyyyyydk..", "kllyyyyyyyyydk..", "kkyyyyyyyyyydk..",
    "kkddddddddddk...", ".kkkkkkkkkkk....", "................", "................",
};

// The drawn colours have FF in their top byte; a dot, like any character without a case here,
// gives 0.
std::uint32_t colour_of(char c) {
  switch (c) {
    case 'k':
      return 0xFF000000;
    case 'y':
      return 0xFFE8C040;
    case 'l':
      return 0xFFFFF0A0;
    case 'd':
      return 0xFF906810;
    default:
      return 0;
  }
}

// Pixels are appended without padding, so a drawing needs exactly 16 characters in each of its 16
// rows to match width and height. Column x of row y lands at y * 16 + x: the outline at the start
// of row 4 is pixel 64.
Picture picture_from(const Art& art) {
  Picture picture;
  picture.width = 16;
  picture.height = 16;
  for (std::string_view row : art) {
    for (char c : row) picture.pixels.push_back(colour_of(c));
  }
  return picture;
}

}  // namespace

const Picture& closed_folder_picture() {
  static const Picture picture = picture_from(closed_art);
  return picture;
}

const Picture& open_folder_picture() {
  static const Picture picture = picture_from(open_art);
  return picture;
}

}  // namespace forms::detail
