#pragma once

#include <cstdint>

namespace bench {

// Every `operator new` of the bench binary is counted (AllocationCounter.cpp replaces it), so a
// benchmark can show what its frames allocate.
uint64_t AllocationCount();

}  // namespace bench
