/*
 * Returns heap pages that hold no live block to the system, through malloc_trim.
 */
#include "platform/base/heap_trim.h"

#include <malloc.h>

namespace qv::base {

void giveBackUnusedHeap() { malloc_trim(0); }

}  // namespace qv::base
