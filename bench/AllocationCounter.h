#pragma once

#include <cstdint>

namespace m3bench {

// Calls of operator new in this process so far. The benchmark program
// replaces the global operator new with a counting one; nothing else does.
uint64_t allocations();

}  // namespace m3bench
