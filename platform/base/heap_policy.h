#pragma once
// How the program's heap treats large blocks.

namespace qv::base {

// Blocks of 128 KB and more (the pixels of a window that comes and goes: an alert's surface is
// some 200 KB) are mapped from the system and given back to it when freed. The C library would
// otherwise raise that threshold after the first such block is freed and serve later ones from
// the heap, whose pages it keeps: resident memory then climbs in steps over a long run although
// the memory in use does not.
void returnLargeBlocksToTheSystem();

}  // namespace qv::base
