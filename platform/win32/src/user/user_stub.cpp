#include "common/platform.h"

namespace w32::user {

void start() {}
void reset() {}

}  // namespace w32::user
