// The time of day as text, in the system's time format.
#pragma once

#include <string>

namespace forms {

// GetTimeFormatA for the user's locale and the current local time.
std::string time_of_day_text();

}  // namespace forms
