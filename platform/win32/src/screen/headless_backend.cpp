/*
 * Provides a backend without a display, whose pump only discards the pending damage.
 */
#include "screen/backend.h"

namespace w32::screen {
namespace {

class Headless : public Backend {
 public:
  void pump(Framebuffer& fb) override { fb.damage.clear(); }
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<Headless>(); }

}  // namespace w32::screen
