/*
 * Checks Region: rectangles that hold their left and top edges but not their right and bottom, the
 * five combine modes, and building regions from rectangle lists, spans, polygons, round rectangles
 * and ellipses. Its rectangles are sorted into bands by top. Rectangles in one band share top and
 * bottom and are apart left to right, and bands never overlap. Two regions with the same pixels
 * therefore hold the same rectangles and compare equal. The random tests hold combine and
 * fromSpans against a plain pixel grid, or against a region built from one-pixel rectangles.
 */
#include "platform/gfx/region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace qv::gfx;

namespace {

// A region's rectangles never overlap, so adding their areas counts each pixel once; the sum is
// kept in 64 bits and narrowed at the end.
int pixelCount(const Region& r) {
    int64_t n = 0;
    for (const Rect& q : r.rects()) n += q.width() * q.height();
    return int(n);
}

}  // namespace

TEST(Region, RectangleHoldsItsLeftAndTopEdgesButNotItsRightAndBottom) {
    // The corners are put in order, so (6, 8, 2, 3) holds x 2..5 and y 3..7.
    const Region r = Region::rect(6, 8, 2, 3);  // corners in either order
    struct Case { int x, y; bool in; } cases[] = {
        {2, 3, true}, {5, 7, true}, {6, 7, false}, {5, 8, false}, {1, 3, false}, {2, 2, false}};
    for (const auto& c : cases) EXPECT_EQ(r.contains(c.x, c.y), c.in) << c.x << "," << c.y;
    EXPECT_EQ(r.bounds(), (Rect{2, 3, 6, 8}));
    EXPECT_EQ(r.kind(), RegionKind::Simple);
    // A zero-width rectangle gives an empty region, of kind Null.
    EXPECT_EQ(Region::rect(3, 3, 3, 9).kind(), RegionKind::Null);
    EXPECT_EQ(Region().bounds(), Rect{});
}

TEST(Region, CombineModesOfTwoOverlappingSquares) {
    // a covers 0..3 and b covers 2..5, overlapping in 2 by 2 = 4 pixels. That gives Or 16 + 16 - 4
    // = 28, Xor 28 - 4 = 24, Diff 16 - 4 = 12, And 4, and Copy keeps a's 16. One rectangle is
    // Simple and several are Complex.
    const Region a = Region::rect(0, 0, 4, 4), b = Region::rect(2, 2, 6, 6);
    struct Case {
        CombineMode mode;
        int pixels;
        Rect bounds;
        bool in11, in33, in55;
        RegionKind kind;
    } cases[] = {
        {CombineMode::And, 4, {2, 2, 4, 4}, false, true, false, RegionKind::Simple},
        {CombineMode::Or, 28, {0, 0, 6, 6}, true, true, true, RegionKind::Complex},
        {CombineMode::Xor, 24, {0, 0, 6, 6}, true, false, true, RegionKind::Complex},
        {CombineMode::Diff, 12, {0, 0, 4, 4}, true, false, false, RegionKind::Complex},
        {CombineMode::Copy, 16, {0, 0, 4, 4}, true, true, false, RegionKind::Simple},
    };
    for (const auto& c : cases) {
        const Region r = Region::combine(a, b, c.mode);
        SCOPED_TRACE(int(c.mode));
        EXPECT_EQ(pixelCount(r), c.pixels);
        EXPECT_EQ(r.bounds(), c.bounds);
        EXPECT_EQ(r.contains(1, 1), c.in11);
        EXPECT_EQ(r.contains(3, 3), c.in33);
        EXPECT_EQ(r.contains(5, 5), c.in55);
        EXPECT_EQ(r.kind(), c.kind);
    }
    EXPECT_TRUE(Region::combine(a, Region::rect(10, 10, 12, 12), CombineMode::And).isEmpty());
}

TEST(Region, SamePixelsGiveTheSameRectangles) {
    const Rect halves[] = {{0, 0, 5, 10}, {5, 0, 10, 10}};
    // The third rectangle lies inside the other two, so it adds no pixels.
    const Rect stacked[] = {{0, 0, 10, 3}, {0, 3, 10, 10}, {2, 2, 4, 4}};
    const Region whole = Region::rect(0, 0, 10, 10);
    EXPECT_EQ(Region::fromRects(halves), whole);
    EXPECT_EQ(Region::fromRects(stacked), whole);
    // Lists that look nearly as a region keeps them: each is rebuilt unless it is exactly so.
    struct Case {
        std::vector<Rect> in, want;
    } cases[] = {
        {{{0, 0, 2, 1}, {3, 0, 4, 1}, {1, 2, 3, 4}}, {{0, 0, 2, 1}, {3, 0, 4, 1}, {1, 2, 3, 4}}},  // kept
        {{{0, 0, 2, 1}, {2, 0, 4, 1}}, {{0, 0, 4, 1}}},                                           // touching
        {{{0, 0, 2, 1}, {0, 1, 2, 3}}, {{0, 0, 2, 3}}},                                           // equal bands meet
        {{{0, 0, 2, 2}, {0, 1, 3, 3}}, {{0, 0, 2, 1}, {0, 1, 3, 3}}},                             // bands overlap
        {{{3, 0, 4, 1}, {0, 0, 2, 1}}, {{0, 0, 2, 1}, {3, 0, 4, 1}}},                             // out of order
        {{{0, 0, 2, 1}, {0, 0, 1, 2}}, {{0, 0, 2, 1}, {0, 1, 1, 2}}},                             // unequal bottoms
        {{{0, 0, 2, 1}, {5, 5, 5, 6}}, {{0, 0, 2, 1}}},                                           // an empty one
    };
    for (const Case& c : cases) EXPECT_EQ(Region::fromRects(c.in).rects(), c.want);
    // Or with an empty region keeps the pixels, and the two halves stay merged into one rectangle.
    EXPECT_EQ(Region::combine(Region::fromRects(halves), Region(), CombineMode::Or), whole);
    EXPECT_EQ(whole.rects().size(), 1u);
}

// Random rectangles joined by random modes, checked pixel by pixel against a plain grid.
TEST(Region, CombineAgreesWithAPixelGrid) {
    constexpr int N = 24;
    using Grid = std::vector<bool>;
    std::mt19937 rng(7);
    // Coordinates run 0..N, so a rectangle can be empty, inverted or reach the grid's edge.
    auto coord = [&] { return int(rng() % (N + 1)); };
    auto randomRect = [&](Grid& g) {
        const Rect r{coord(), coord(), coord(), coord()};
        g.assign(N * N, false);
        const Region reg = Region::rect(r.left, r.top, r.right, r.bottom);
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                g[y * N + x] = x >= std::min(r.left, r.right) && x < std::max(r.left, r.right) &&
                               y >= std::min(r.top, r.bottom) && y < std::max(r.top, r.bottom);
        return reg;
    };
    for (int round = 0; round < 50; ++round) {
        Grid acc, g;
        Region region = randomRect(acc);
        for (int step = 0; step < 8; ++step) {
            const Region next = randomRect(g);
            // Values 1 to 5 are cast to CombineMode. The model keeps a for any mode other than
            // And, Or, Xor and Diff, as Copy did with the two squares.
            const auto mode = CombineMode(1 + rng() % 5);
            region = Region::combine(region, next, mode);
            for (int i = 0; i < N * N; ++i) {
                const bool a = acc[i], b = g[i];
                acc[i] = mode == CombineMode::And   ? a && b
                         : mode == CombineMode::Or  ? a || b
                         : mode == CombineMode::Xor ? a != b
                         : mode == CombineMode::Diff ? a && !b
                                                     : a;
            }
            std::vector<Rect> pixels;
            for (int y = 0; y < N; ++y)
                for (int x = 0; x < N; ++x) {
                    ASSERT_EQ(region.contains(x, y), bool(acc[y * N + x]))
                        << "round " << round << " step " << step << " at " << x << "," << y;
                    if (acc[y * N + x]) pixels.push_back({x, y, x + 1, y + 1});
                }
            // The same pixels in the same rectangles as a region built from them one by one.
            ASSERT_EQ(region, Region::fromRects(pixels)) << "round " << round << " step " << step;
            // Every rectangle holds at least one pixel and bands never overlap.
            for (size_t i = 0; i < region.rects().size(); ++i) {
                const Rect& r = region.rects()[i];
                ASSERT_FALSE(r.isEmpty());
                if (i > 0) {
                    const Rect& p = region.rects()[i - 1];
                    // In one band, rectangles share top and bottom and leave at least one pixel
                    // between them (touching ones would be merged). A new band starts at or below
                    // the previous band's bottom.
                    ASSERT_TRUE(p.top == r.top ? p.bottom == r.bottom && p.right < r.left
                                               : p.bottom <= r.top);
                }
            }
        }
    }
}

// Rows of spans, in row order or shuffled, touching, overlapping, empty or repeated, give the
// region their pixels make as rectangles.
TEST(Region, SpansInAnyOrderGiveTheRegionOfTheirPixels) {
    std::mt19937 rng(11);
    for (int round = 0; round < 200; ++round) {
        std::vector<Span> spans;
        const int rows = 1 + int(rng() % 12);
        for (int y = 0; y < rows; ++y) {
            const int n = int(rng() % 4);
            int x = int(rng() % 5);
            for (int k = 0; k < n; ++k) {
                // x1 runs from x0 - 1 to x0 + 4, so some spans are empty or reversed, and the next
                // span may overlap, touch or leave a gap.
                const int x0 = x, x1 = x0 + int(rng() % 6) - 1;  // sometimes empty
                spans.push_back({y + 3, x0, x1});
                x = x1 + int(rng() % 3) - 1;  // overlapping, touching or apart
                if (x < x0) x = x0;
            }
            // Some rows are replaced by copies of the row above, so equal adjacent rows must merge
            // into one band in both builders.
            if (y % 3 == 1 && y > 0) {  // a row like the one above
                std::vector<Span> again;
                for (const Span& s : spans)
                    if (s.y == y + 2) again.push_back({y + 3, s.x0, s.x1});
                // y + 3 is this row's y and y + 2 the row above, since spans start at row 3.
                std::erase_if(spans, [&](const Span& s) { return s.y == y + 3; });
                spans.insert(spans.end(), again.begin(), again.end());
            }
        }
        std::vector<Rect> rects;
        for (const Span& s : spans) rects.push_back({s.x0, s.y, s.x1, s.y + 1});
        const Region want = Region::fromRects(rects);
        ASSERT_EQ(Region::fromSpans(spans), want) << "round " << round;
        std::shuffle(spans.begin(), spans.end(), rng);
        // Shuffling checks that fromSpans does not rely on the spans arriving in row order.
        ASSERT_EQ(Region::fromSpans(spans), want) << "round " << round << " shuffled";
    }
}

TEST(Region, SelfCrossingPolygonLeavesItsCentreOutWhenFilledAlternately) {
    // A five-pointed star drawn in one stroke.
    const Point star[] = {{50, 0}, {79, 90}, {2, 34}, {98, 34}, {21, 90}};
    const Region alternate = Region::polygon(star, FillMode::Alternate);
    const Region winding = Region::polygon(star, FillMode::Winding);
    EXPECT_FALSE(alternate.contains(50, 50));
    EXPECT_TRUE(winding.contains(50, 50));
    for (const Region* r : {&alternate, &winding}) {
        EXPECT_TRUE(r->contains(50, 10));  // the top point
        EXPECT_TRUE(r->contains(10, 36));  // the left point
        EXPECT_FALSE(r->contains(50, 95));
    }
    // The fill mode decides only whether the doubly circled centre is inside, so the outer points
    // and the bounds are the same.
    EXPECT_EQ(alternate.bounds(), winding.bounds());
}

TEST(Region, RectanglePolygonCoversTheSamePixelsAsTheRectangle) {
    const Point square[] = {{2, 1}, {9, 1}, {9, 7}, {2, 7}};
    // The polygon's right and bottom edges are left out, the same as a rectangle's.
    EXPECT_EQ(Region::polygon(square), Region::rect(2, 1, 9, 7));
}

TEST(Region, RoundedRectangleWindowShapeFillsTheWindowWithRoundCorners) {
    const int W = 60, H = 25;
    // A box one pixel larger than the window on the right and bottom gives bounds of exactly W by
    // H.
    const Region r = Region::roundRect(0, 0, W + 1, H + 1, 18, 18);
    EXPECT_EQ(r.bounds(), (Rect{0, 0, W, H}));
    EXPECT_FALSE(r.contains(0, 0));
    EXPECT_FALSE(r.contains(W - 1, H - 1));
    EXPECT_TRUE(r.contains(0, H / 2));
    EXPECT_TRUE(r.contains(W - 1, H / 2));
    EXPECT_TRUE(r.contains(W / 2, 0));
    EXPECT_TRUE(r.contains(W / 2, H - 1));
    EXPECT_TRUE(r.contains(9, 1));
    // The shape must be mirror-symmetric both across and down, for each of its pixels.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            ASSERT_EQ(r.contains(x, y), r.contains(W - 1 - x, y)) << x << "," << y;
            ASSERT_EQ(r.contains(x, y), r.contains(x, H - 1 - y)) << x << "," << y;
        }
    const Region e = Region::ellipse(0, 0, 11, 11);
    // As with roundRect, an 11 by 11 box gives pixels 0..9.
    EXPECT_EQ(e.bounds(), (Rect{0, 0, 10, 10}));
    EXPECT_TRUE(e.contains(5, 5));
    EXPECT_FALSE(e.contains(0, 0));
}

TEST(Region, OffsetAndIntersects) {
    // The two squares leave a gap at x 2..3; after the offset they cover x 10..11 and 14..15 on
    // rows -1..0.
    Region r = Region::combine(Region::rect(0, 0, 2, 2), Region::rect(4, 0, 6, 2), CombineMode::Or);
    r.offset(10, -1);
    EXPECT_EQ(r.bounds(), (Rect{10, -1, 16, 1}));
    EXPECT_TRUE(r.contains(15, 0));
    EXPECT_FALSE(r.contains(12, 0));
    // {12, -5, 14, 5} covers only x 12..13, inside the gap. {13, 0, 15, 1} reaches x 14, so it
    // touches the second square.
    EXPECT_FALSE(r.intersects({12, -5, 14, 5}));
    EXPECT_TRUE(r.intersects({13, 0, 15, 1}));
}
