#pragma once
// The runs of one row of a canvas that a clip region lets drawing reach, for drawing code that
// works a row at a time rather than a pixel at a time.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/gfx/region.h"

namespace qv::gfx {

// Calls f(from, to) for each run of pixels from..to-1 of row y within x0..x1-1 that the clip
// lets through (all of it without a clip), from the left.
template <class F>
void forEachClipRun(const std::optional<Region>& clip, int32_t y, int32_t x0, int32_t x1, F&& f) {
    if (x0 >= x1) return;
    if (!clip) {
        f(x0, x1);
        return;
    }
    const auto& rects = clip->rects();
    auto it = std::partition_point(rects.begin(), rects.end(), [&](const Rect& r) { return r.bottom <= y; });
    for (; it != rects.end() && it->top <= y; ++it) {
        if (it->left >= x1) break;
        const int32_t from = std::max(x0, it->left), to = std::min(x1, it->right);
        if (from < to) f(from, to);
    }
}

}  // namespace qv::gfx
