#include "platform/base/heap_policy.h"

#include <malloc.h>

namespace qv::base {

void returnLargeBlocksToTheSystem() {
    // Setting the threshold fixes it: the library no longer moves it on its own.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace qv::base
