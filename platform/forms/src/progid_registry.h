// The ProgIDs that control libraries registered, and their factories.
#pragma once

#include <string_view>

#include "forms/external_control.h"

namespace forms::detail {

// nullptr when the ProgID is not registered.
const ProgIdFactory* find_progid(std::string_view progid);

}  // namespace forms::detail
