#include "platform/gfx/region.h"

#include <algorithm>
#include <utility>

namespace qv::gfx {
namespace {

using Spans = std::vector<std::pair<int32_t, int32_t>>;

struct Band {
    int32_t top;
    int32_t bottom;
    Spans spans;
};

// Adds a band below the ones built so far, joining it to the last when they meet and match.
void appendBand(std::vector<Band>& bands, int32_t top, int32_t bottom, Spans&& spans) {
    if (spans.empty() || bottom <= top) return;
    if (!bands.empty() && bands.back().bottom == top && bands.back().spans == spans) {
        bands.back().bottom = bottom;
        return;
    }
    bands.push_back({top, bottom, std::move(spans)});
}

std::vector<Rect> toRects(const std::vector<Band>& bands) {
    std::vector<Rect> out;
    for (const Band& b : bands)
        for (const auto& [x0, x1] : b.spans) out.push_back({x0, b.top, x1, b.bottom});
    return out;
}

// Sorted spans joined where they overlap or touch.
Spans mergeSpans(Spans spans) {
    std::sort(spans.begin(), spans.end());
    Spans out;
    for (const auto& s : spans) {
        if (!out.empty() && s.first <= out.back().second)
            out.back().second = std::max(out.back().second, s.second);
        else
            out.push_back(s);
    }
    return out;
}

bool keep(CombineMode mode, bool inA, bool inB) {
    switch (mode) {
    case CombineMode::And: return inA && inB;
    case CombineMode::Or: return inA || inB;
    case CombineMode::Xor: return inA != inB;
    case CombineMode::Diff: return inA && !inB;
    case CombineMode::Copy: return inA;
    }
    return false;
}

// One band of a region's rectangles: [begin, end) of them, all with the same top and bottom.
struct BandAt {
    const std::vector<Rect>& rects;
    size_t begin = 0;
    size_t end = 0;

    explicit BandAt(const std::vector<Rect>& r) : rects(r) { findEnd(); }
    bool done() const { return begin >= rects.size(); }
    int32_t top() const { return rects[begin].top; }
    int32_t bottom() const { return rects[begin].bottom; }
    void next() {
        begin = end;
        findEnd();
    }
    void findEnd() {
        end = begin;
        while (end < rects.size() && rects[end].top == rects[begin].top) ++end;
    }
};

// The band out holds from start on, rows y0..y1-1: joined to the band above (which begins at
// prevBand; out.size() or more when there is none) when it meets and matches it.
void closeBand(std::vector<Rect>& out, size_t& prevBand, size_t start, int32_t y0, int32_t y1) {
    const size_t count = out.size() - start;
    if (count == 0) return;
    const bool joins = prevBand < start && out[prevBand].bottom == y0 && start - prevBand == count &&
                       std::equal(out.begin() + std::ptrdiff_t(start), out.end(),
                                  out.begin() + std::ptrdiff_t(prevBand), [](const Rect& p, const Rect& q) {
                                      return p.left == q.left && p.right == q.right;
                                  });
    if (!joins) {
        prevBand = start;
        return;
    }
    out.resize(start);
    for (size_t i = prevBand; i < start; ++i) out[i].bottom = y1;
}

// Rows y0..y1-1 of the spans that mode keeps of a's rectangles [a0, a1) and b's [b0, b1) (each
// sorted and apart), added to out as one band; joined to the band above when it meets and
// matches it. prevBand is where the band above begins in out (out.size() when there is none).
void addCombinedBand(std::vector<Rect>& out, size_t& prevBand, const Rect* a, size_t na, const Rect* b,
                     size_t nb, int32_t y0, int32_t y1, CombineMode mode) {
    const size_t start = out.size();
    bool inA = false, inB = false, inside = false;
    int32_t from = 0;
    // Edges of both lists in order: a list's next edge is its span's left while outside it,
    // its right while inside.
    size_t ia = 0, ib = 0;
    while (ia < na || ib < nb) {
        const int32_t ea = ia < na ? (inA ? a[ia].right : a[ia].left) : INT32_MAX;
        const int32_t eb = ib < nb ? (inB ? b[ib].right : b[ib].left) : INT32_MAX;
        const int32_t x = std::min(ea, eb);
        if (ea == x) {
            if (inA) ++ia;
            inA = !inA;
        }
        if (eb == x) {
            if (inB) ++ib;
            inB = !inB;
        }
        const bool now = keep(mode, inA, inB);
        if (now && !inside) from = x;
        if (!now && inside) out.push_back({from, y0, x, y1});
        inside = now;
    }
    closeBand(out, prevBand, start, y0, y1);
}

// Whether rectangles already lie as a region keeps them: in bands from the top, each band's
// rectangles apart from the left, and no band meeting the one above with the same spans.
bool canonical(std::span<const Rect> rects) {
    size_t prevBand = SIZE_MAX, band = 0;
    auto bandJoinsAbove = [&](size_t end) {
        if (prevBand == SIZE_MAX || rects[prevBand].bottom != rects[band].top || end - band != band - prevBand)
            return false;
        for (size_t k = 0; k < end - band; ++k)
            if (rects[prevBand + k].left != rects[band + k].left || rects[prevBand + k].right != rects[band + k].right)
                return false;
        return true;
    };
    for (size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        if (r.isEmpty()) return false;
        if (i == 0) continue;
        const Rect& p = rects[i - 1];
        if (r.top == p.top) {
            if (r.bottom != p.bottom || r.left <= p.right) return false;
            continue;
        }
        if (r.top < p.bottom || bandJoinsAbove(i)) return false;
        prevBand = band;
        band = i;
    }
    return !bandJoinsAbove(rects.size());
}

bool encloses(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace

Region Region::rect(int32_t l, int32_t t, int32_t r, int32_t b) {
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    Region out;
    if (r > l && b > t) out.rects_.push_back({l, t, r, b});
    return out;
}

Region Region::polygon(std::span<const Point> points, FillMode mode) {
    return fromSpans(polygonSpans(points, mode));
}

Region Region::roundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t ew, int32_t eh) {
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    return fromSpans(roundRectSpans(l, t, r - 1, b - 1, ew, eh));
}

Region Region::ellipse(int32_t l, int32_t t, int32_t r, int32_t b) {
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    return fromSpans(roundRectSpans(l, t, r - 1, b - 1, r - 1 - l, b - 1 - t));
}

Region Region::fromSpans(std::span<const Span> spans) {
    // Spans row by row from the top, each row's from the left (as shapes give them): each row is
    // a band of its own, its touching spans joined.
    const bool ordered = std::is_sorted(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
        return a.y < b.y || (a.y == b.y && a.x0 < b.x0);
    });
    if (ordered) {
        Region out;
        out.rects_.reserve(spans.size());
        size_t prevBand = SIZE_MAX;
        for (size_t i = 0; i < spans.size() && spans[i].y < INT32_MAX;) {
            const int32_t y = spans[i].y;
            const size_t start = out.rects_.size();
            for (; i < spans.size() && spans[i].y == y; ++i) {
                const Span& s = spans[i];
                if (s.x1 <= s.x0) continue;
                if (out.rects_.size() > start && s.x0 <= out.rects_.back().right)
                    out.rects_.back().right = std::max(out.rects_.back().right, s.x1);
                else
                    out.rects_.push_back({s.x0, y, s.x1, y + 1});
            }
            closeBand(out.rects_, prevBand, start, y, y + 1);
        }
        return out;
    }
    std::vector<Rect> rects;
    rects.reserve(spans.size());
    for (const Span& s : spans)
        if (s.y < INT32_MAX) rects.push_back({s.x0, s.y, s.x1, s.y + 1});
    return fromRects(rects);
}

Region Region::fromRects(std::span<const Rect> input) {
    if (canonical(input)) {
        Region out;
        out.rects_.assign(input.begin(), input.end());
        return out;
    }
    std::vector<Rect> rects;
    std::vector<int32_t> ys;
    for (const Rect& r : input) {
        if (r.isEmpty()) continue;
        rects.push_back(r);
        ys.push_back(r.top);
        ys.push_back(r.bottom);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::sort(rects.begin(), rects.end(), [](const Rect& a, const Rect& b) { return a.top < b.top; });

    std::vector<Band> bands;
    std::vector<Rect> active;
    size_t next = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const int32_t y0 = ys[i], y1 = ys[i + 1];
        while (next < rects.size() && rects[next].top <= y0) active.push_back(rects[next++]);
        std::erase_if(active, [&](const Rect& r) { return r.bottom <= y0; });
        Spans spans;
        spans.reserve(active.size());
        for (const Rect& r : active) spans.emplace_back(r.left, r.right);
        appendBand(bands, y0, y1, mergeSpans(std::move(spans)));
    }
    Region out;
    out.rects_ = toRects(bands);
    return out;
}

Region Region::combine(const Region& a, const Region& b, CombineMode mode) {
    if (mode == CombineMode::Copy) return a;
    // The answers that need no walk through the bands.
    if (a.isEmpty() || b.isEmpty()) {
        if (mode == CombineMode::And) return Region();
        if (mode == CombineMode::Diff) return a;
        return a.isEmpty() ? b : a;  // Or and Xor
    }
    const Rect boundsA = a.bounds(), boundsB = b.bounds();
    const bool apart = intersect(boundsA, boundsB).isEmpty();
    if (apart && mode == CombineMode::And) return Region();
    if (apart && mode == CombineMode::Diff) return a;
    if (mode == CombineMode::And || mode == CombineMode::Or) {
        // A rectangle around the other region: the other (And) or itself (Or).
        const bool aWhole = a.rects_.size() == 1 && encloses(boundsA, boundsB);
        const bool bWhole = b.rects_.size() == 1 && encloses(boundsB, boundsA);
        if (aWhole) return mode == CombineMode::And ? b : a;
        if (bWhole) return mode == CombineMode::And ? a : b;
    }
    if (mode == CombineMode::Diff && b.rects_.size() == 1 && encloses(boundsB, boundsA)) return Region();

    Region out;
    out.rects_.reserve(a.rects_.size() + b.rects_.size());
    size_t prevBand = SIZE_MAX;
    BandAt ba(a.rects_), bb(b.rects_);
    int32_t y = std::min(ba.top(), bb.top());
    while (!ba.done() || !bb.done()) {
        // The rows from y to the next edge of either band are alike.
        const bool inA = !ba.done() && ba.top() <= y, inB = !bb.done() && bb.top() <= y;
        int32_t next = INT32_MAX;
        if (!ba.done()) next = std::min(next, inA ? ba.bottom() : ba.top());
        if (!bb.done()) next = std::min(next, inB ? bb.bottom() : bb.top());
        if (inA || inB) {
            const Rect* ra = inA ? &a.rects_[ba.begin] : nullptr;
            const Rect* rb = inB ? &b.rects_[bb.begin] : nullptr;
            addCombinedBand(out.rects_, prevBand, ra, inA ? ba.end - ba.begin : 0, rb,
                            inB ? bb.end - bb.begin : 0, y, next, mode);
        }
        y = next;
        if (!ba.done() && ba.bottom() <= y) ba.next();
        if (!bb.done() && bb.bottom() <= y) bb.next();
    }
    return out;
}

RegionKind Region::kind() const {
    if (rects_.empty()) return RegionKind::Null;
    return rects_.size() == 1 ? RegionKind::Simple : RegionKind::Complex;
}

bool Region::contains(int32_t x, int32_t y) const {
    // The first rectangle whose band reaches below y; then that band's spans.
    auto it = std::partition_point(rects_.begin(), rects_.end(),
                                   [&](const Rect& r) { return r.bottom <= y; });
    for (; it != rects_.end() && it->top <= y; ++it) {
        if (x < it->left) return false;
        if (x < it->right) return true;
    }
    return false;
}

bool Region::intersects(const Rect& r) const {
    if (r.isEmpty()) return false;
    for (const Rect& q : rects_) {
        if (q.top >= r.bottom) break;
        if (!intersect(q, r).isEmpty()) return true;
    }
    return false;
}

Rect Region::bounds() const {
    if (rects_.empty()) return Rect{};
    Rect b{rects_.front().left, rects_.front().top, rects_.front().right, rects_.back().bottom};
    for (const Rect& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.right = std::max(b.right, r.right);
    }
    return b;
}

void Region::offset(int32_t dx, int32_t dy) {
    if (rects_.empty() || (dx == 0 && dy == 0)) return;
    const Rect b = bounds();
    const bool fits = int64_t(b.left) + dx >= INT32_MIN && int64_t(b.right) + dx <= INT32_MAX &&
                      int64_t(b.top) + dy >= INT32_MIN && int64_t(b.bottom) + dy <= INT32_MAX;
    if (fits) {
        // Moved whole, the bands keep their order and their spans.
        for (Rect& r : rects_) r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
        return;
    }
    // Coordinates that would leave the 32-bit range are held at its ends.
    auto move = [](int32_t v, int32_t d) {
        return int32_t(std::clamp<int64_t>(int64_t(v) + d, INT32_MIN, INT32_MAX));
    };
    std::vector<Rect> moved;
    moved.reserve(rects_.size());
    for (const Rect& r : rects_)
        moved.push_back({move(r.left, dx), move(r.top, dy), move(r.right, dx), move(r.bottom, dy)});
    *this = fromRects(moved);
}

}  // namespace qv::gfx
