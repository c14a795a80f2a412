#pragma once
// Giving the heap's unused pages back to the system.

namespace qv::base {

// Pages of the heap that hold no live block (freed window surfaces and pictures lying between
// blocks still in use) go back to the system. On its own the C library gives back only the top
// of the heap, so resident memory would keep every high mark a burst of alerts once reached.
void giveBackUnusedHeap();

}  // namespace qv::base
