#include "tests/app/harness/process_samples.h"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QV_ASAN 1
#endif
#ifdef QV_ASAN
// The sanitizer allocator's count of the bytes handed out and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace qv::app::testing {

namespace {

int openDescriptors() {
    int n = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        ++n;
    return n - 1;  // the listing's own descriptor
}

int64_t residentBytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
    return -1;
}

int64_t heapBytes() {
#ifdef QV_ASAN
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<int64_t>(m.uordblks + m.hblkhd);
#endif
}

}  // namespace

ProcessSample sampleThisProcess(int64_t atMs) { return {atMs, openDescriptors(), residentBytes(), heapBytes()}; }

namespace {

std::vector<int64_t> valuesOf(const std::vector<ProcessSample>& samples, int64_t fromMs, int64_t toMs,
                              int64_t (*field)(const ProcessSample&)) {
    std::vector<int64_t> values;
    for (const ProcessSample& s : samples)
        if (s.atMs >= fromMs && s.atMs < toMs) values.push_back(field(s));
    std::sort(values.begin(), values.end());
    return values;
}

}  // namespace

int64_t floorOf(const std::vector<ProcessSample>& samples, int64_t fromMs, int64_t toMs,
                int64_t (*field)(const ProcessSample&)) {
    const std::vector<int64_t> v = valuesOf(samples, fromMs, toMs, field);
    return v.empty() ? -1 : v.front();
}

int64_t medianOf(const std::vector<ProcessSample>& samples, int64_t fromMs, int64_t toMs,
                 int64_t (*field)(const ProcessSample&)) {
    const std::vector<int64_t> v = valuesOf(samples, fromMs, toMs, field);
    return v.empty() ? -1 : v[v.size() / 2];
}

double workPace() {
#ifdef QV_ASAN
    return 0.125;
#else
    return 1.0;
#endif
}

}  // namespace qv::app::testing
