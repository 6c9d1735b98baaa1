// Heap allocations counted over the whole program, so that a benchmark can show
// what one step costs: the program that links allocation_count.cpp has its
// operator new replaced by one that counts.
#pragma once

#include <cstddef>

namespace bench {

// operator new calls since the program started.
size_t allocations();

}  // namespace bench
