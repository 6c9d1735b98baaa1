#include "controls/register.h"

namespace w32::controls {

void register_classes() {}

}  // namespace w32::controls
