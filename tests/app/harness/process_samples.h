#pragma once
// What this process holds at a moment: open file descriptors, resident memory, and the bytes of
// the heap in use (under AddressSanitizer its allocator's count, where resident memory also
// holds the freed blocks it keeps in quarantine).
#include <cstdint>
#include <vector>

namespace qv::app::testing {

struct ProcessSample {
    int64_t atMs = 0;           // when, on the caller's clock
    int openDescriptors = 0;
    int64_t residentBytes = 0;
    int64_t heapBytes = 0;
};

ProcessSample sampleThisProcess(int64_t atMs);

// The lowest and the middle value of a sample's field over the samples taken from fromMs to
// before toMs; -1 when there is none. Memory moves with the windows open at the moment (an alert
// holds its window's pixels), so a leak shows as a rising floor and a rising middle, not as one
// high sample.
int64_t floorOf(const std::vector<ProcessSample>& samples, int64_t fromMs, int64_t toMs,
                int64_t (*field)(const ProcessSample&));
int64_t medianOf(const std::vector<ProcessSample>& samples, int64_t fromMs, int64_t toMs,
                 int64_t (*field)(const ProcessSample&));
inline int64_t descriptorsOf(const ProcessSample& s) { return s.openDescriptors; }
inline int64_t residentOf(const ProcessSample& s) { return s.residentBytes; }
inline int64_t heapOf(const ProcessSample& s) { return s.heapBytes; }

// The share of the normal build's work a second this build gets through: the sanitizers' checks
// make every call several times slower, so a run on the real clock does less in the same time.
double workPace();

}  // namespace qv::app::testing
