// X servers that tests start for themselves (Xvfb). Tests run side by side,
// so two may try the same display number at once; the loser's server exits,
// while the winner's socket makes the display look ready to both.
#pragma once

#include <sys/types.h>

namespace testing_support {

// Whether the lock file of display number `display` names process `server`:
// only then is the display that server's.
bool display_belongs_to(int display, pid_t server);

}  // namespace testing_support
