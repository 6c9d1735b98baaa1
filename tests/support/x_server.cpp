#include "support/x_server.h"

#include <fstream>
#include <string>

namespace testing_support {

bool display_belongs_to(int display, pid_t server) {
  // The X server writes its process id into the lock as text.
  std::ifstream lock("/tmp/.X" + std::to_string(display) + "-lock");
  long owner = 0;
  return lock >> owner && owner == static_cast<long>(server);
}

}  // namespace testing_support
