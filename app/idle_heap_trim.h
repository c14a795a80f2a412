#pragma once
// While the program runs, the heap's unused pages go back to the system now and then, when the
// message loop is about to sleep: at most every half minute, so it costs nothing to speak of.
#include <cstdint>

namespace qv::app {

class IdleHeapTrim {
public:
    static constexpr int64_t kEveryMs = 30000;
    IdleHeapTrim();
    ~IdleHeapTrim();
    IdleHeapTrim(const IdleHeapTrim&) = delete;
    IdleHeapTrim& operator=(const IdleHeapTrim&) = delete;

private:
    int hook_ = 0;
    int64_t lastMs_ = 0;
};

}  // namespace qv::app
