// Starts the layer headless with a virtual clock, as every test does first.
#pragma once

namespace testing_support {

void boot_headless(int width = 1024, int height = 768);

}  // namespace testing_support
