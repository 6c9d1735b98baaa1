#include "forms/time_text.h"

#include <windows.h>

namespace forms {

std::string time_of_day_text() {
  char text[80];
  const int length = GetTimeFormatA(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text, sizeof text);
  // The length counts the terminating zero.
  return length > 1 ? std::string(text, static_cast<size_t>(length - 1)) : std::string();
}

}  // namespace forms
