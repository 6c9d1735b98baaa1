// Twips (1/1440 inch) and screen pixels: 15 twips to a pixel at 96 dpi; the
// screen's logical dpi decides. Conversions round to the nearest value,
// halves away from zero.
#pragma once

namespace forms {

int twips_per_pixel_x();
int twips_per_pixel_y();
int twips_to_pixels_x(int twips);
int twips_to_pixels_y(int twips);
int pixels_to_twips_x(int pixels);
int pixels_to_twips_y(int pixels);

}  // namespace forms
