/*
 * Checks the drawing calls of DeviceContext pixel by pixel, along with blits, icons, origin and
 * clip, and Canvas resizing and storage. Most tests use the Paint fixture, whose dc draws on a 12
 * by 12 canvas and whose painted() and map() report what was drawn. Tests that need other sizes
 * build their own Canvas and a DeviceContext over it. Expected results are either spelled out or
 * rebuilt by a plain per-pixel model (a nearest-pixel copy or a grid of colours), and then
 * compared whole. Lines and filled rectangles draw their left and top edges and leave out their
 * right and bottom ones.
 */
#include <gtest/gtest.h>

#include <random>

#include "paint_fixture.h"
#include "platform/gfx/device_context.h"

using namespace qv::gfx;
using qv::gfx::testing::kBlue;
using qv::gfx::testing::kRed;
using qv::gfx::testing::kWhite;
using Paint = qv::gfx::testing::Paint;

// setPixel returns the colour it stored, so asking for a system colour (the flag ORed with an
// index) comes back as its resolved grey. The four coordinates are each one step outside the 12 by
// 12 canvas; there getPixel and setPixel give kInvalidColour and setPixelV reports failure.
TEST_F(Paint, PixelsInsideAndOutsideTheCanvas) {
    EXPECT_EQ(dc.setPixel(3, 4, kRed), kRed);
    EXPECT_EQ(dc.getPixel(3, 4), kRed);
    EXPECT_EQ(dc.setPixel(2, 2, kSystemColourBit | kColourButtonShadow), rgb(128, 128, 128));
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {12, 0}, {0, 12}}) {
        EXPECT_EQ(dc.getPixel(x, y), kInvalidColour);
        EXPECT_EQ(dc.setPixel(x, y, kRed), kInvalidColour);
        EXPECT_FALSE(dc.setPixelV(x, y, kRed));
    }
    // Only the two in-range writes reached the canvas, so the out-of-range calls painted nothing.
    EXPECT_EQ(painted().size(), 2u);
}

// Covers both directions along a row, a column and both diagonals, plus a zero-length line. In
// each case the start pixel is drawn and the end pixel is not, so (3,3) to (3,3) paints nothing.
TEST_F(Paint, LinesDrawTheirStartAndLeaveOutTheirEndInEveryDirection) {
    using P = std::set<std::pair<int, int>>;
    struct Case {
        Point from, to;
        P pixels;
    } cases[] = {
        {{2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {{6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {{4, 1}, {4, 4}, {{4, 1}, {4, 2}, {4, 3}}},
        {{4, 4}, {4, 1}, {{4, 4}, {4, 3}, {4, 2}}},
        {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
        {{4, 4}, {1, 1}, {{4, 4}, {3, 3}, {2, 2}}},
        {{1, 4}, {4, 1}, {{1, 4}, {2, 3}, {3, 2}}},
        {{4, 1}, {1, 4}, {{4, 1}, {3, 2}, {2, 3}}},
        {{3, 3}, {3, 3}, {}},
    };
    for (const auto& c : cases) {
        // Each case checks the whole painted set, so the canvas is cleared first to keep the
        // previous case's pixels out of it.
        canvas.fill(kWhite);
        dc.selectPen({PenStyle::Solid, 1, kRed});
        dc.moveTo(c.from.x, c.from.y);
        dc.lineTo(c.to.x, c.to.y);
        EXPECT_EQ(painted(), c.pixels) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        // The current position moves to the end point even though that pixel is not drawn, so a
        // following lineTo starts exactly where this one stopped.
        EXPECT_EQ(dc.currentPosition(), c.to);
    }
}

TEST_F(Paint, SteepAndShallowLinesHaveOnePixelPerMajorStep) {
    dc.selectPen({PenStyle::Solid, 1, kRed});
    dc.moveTo(0, 0);
    dc.lineTo(9, 3);
    EXPECT_EQ(painted().size(), 9u);
    EXPECT_EQ(canvas.pixel(0, 0), kRed);
    EXPECT_EQ(canvas.pixel(9, 3), kWhite);
    // Only the canvas is cleared; the red pen stays selected, and moveTo sets a new start.
    canvas.fill(kWhite);
    dc.moveTo(7, 10);
    dc.lineTo(5, 1);
    EXPECT_EQ(painted().size(), 9u);
    for (int y = 2; y <= 10; ++y) {
        int n = 0;
        for (int x = 0; x < 12; ++x) n += canvas.pixel(x, y) == kRed;
        EXPECT_EQ(n, 1) << "row " << y;
    }
}

TEST_F(Paint, ClosedOutlineDrawsEveryCornerOnce) {
    // A frame through (x, y), (x + w, y), (x + w, y + h), (x, y + h) and back paints all four
    // corners, since each side starts where the last one ended.
    dc.selectPen({PenStyle::Solid, 1, kRed});
    const Point frame[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}, {1, 1}};
    dc.polyline(frame);
    // The rows 1 and 4 and the columns 1 and 5 come out solid, since each side supplies the corner
    // the previous side left out.
    EXPECT_EQ(map(),
              "............\n"
              ".RRRRR......\n"
              ".R...R......\n"
              ".R...R......\n"
              ".RRRRR......\n"
              "............\n"
              "............\n"
              "............\n"
              "............\n"
              "............\n"
              "............\n"
              "............\n");
}

TEST_F(Paint, FillRectLeavesOutItsRightAndBottomEdges) {
    // The Rect is left, top, right, bottom, so {2, 3, 6, 5} covers x 2..5 and y 3..4, which is 8
    // pixels.
    dc.fillRect({2, 3, 6, 5}, Brush::solid(kBlue));
    std::set<std::pair<int, int>> want;
    for (int y = 3; y < 5; ++y)
        for (int x = 2; x < 6; ++x) want.insert({x, y});
    EXPECT_EQ(painted(), want);
    canvas.fill(kWhite);
    // Corners in the wrong order are not swapped here, unlike Region::rect, so nothing is painted.
    dc.fillRect({6, 5, 2, 3}, Brush::solid(kBlue));  // inverted: nothing
    dc.fillRect({2, 3, 2, 9}, Brush::solid(kBlue));  // zero wide: nothing
    EXPECT_TRUE(painted().empty());
    // {-5, -5, 100, 1} is cut to row 0 across all 12 columns, which gives 12 pixels.
    dc.fillRect({-5, -5, 100, 1}, Brush::solid(kBlue));  // held to the canvas
    EXPECT_EQ(painted().size(), 12u);
}

// With a pen, rectangle(1, 1, 6, 5) outlines x 1..5 and y 1..4 and fills the inside with the
// brush. With no brush (the third call) only the outline is drawn, and the inside stays white.
TEST_F(Paint, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    dc.selectPen({PenStyle::Solid, 1, kRed});
    dc.selectBrush(Brush::solid(kBlue));
    dc.rectangle(1, 1, 6, 5);
    dc.selectPen({PenStyle::Null, 1, 0});
    // The map shows blue at x 7..9 and y 1..3: the right and bottom edges stop at right - 2 and
    // bottom - 2, where the pen case outlined right - 1 and bottom - 1.
    dc.rectangle(7, 1, 11, 5);  // without a pen: one pixel smaller
    dc.selectPen({PenStyle::Solid, 1, kRed});
    dc.selectBrush(Brush::none());
    dc.rectangle(1, 7, 5, 11);
    EXPECT_EQ(map(),
              "............\n"
              ".RRRRR.BBB..\n"
              ".RBBBR.BBB..\n"
              ".RBBBR.BBB..\n"
              ".RRRRR......\n"
              "............\n"
              "............\n"
              ".RRRR.......\n"
              ".R..R.......\n"
              ".R..R.......\n"
              ".RRRR.......\n"
              "............\n");
}

TEST_F(Paint, EllipseStaysInsideItsBoxAndIsSymmetric) {
    dc.selectPen({PenStyle::Solid, 1, kRed});
    dc.selectBrush(Brush::solid(kBlue));
    // The box holds pixels 1..10 and 2..9, so mirroring x as 11 - x and y as 11 - y maps it onto
    // itself. Each painted pixel must therefore match both of its mirror images.
    dc.ellipse(1, 2, 11, 10);  // pixels 1..10, 2..9
    for (auto [x, y] : painted()) {
        EXPECT_TRUE(x >= 1 && x <= 10 && y >= 2 && y <= 9) << x << "," << y;
        EXPECT_EQ(canvas.pixel(x, y), canvas.pixel(11 - x, y));
        EXPECT_EQ(canvas.pixel(x, y), canvas.pixel(x, 11 - y));
    }
    EXPECT_EQ(canvas.pixel(1, 2), kWhite);       // the box's corner is outside the ellipse
    EXPECT_EQ(canvas.pixel(1, 5), kRed);         // each side touches the box
    EXPECT_EQ(canvas.pixel(10, 6), kRed);
    EXPECT_EQ(canvas.pixel(5, 2), kRed);
    EXPECT_EQ(canvas.pixel(6, 9), kRed);
    EXPECT_EQ(canvas.pixel(5, 5), kBlue);
    // The outline is closed: every blue pixel's neighbours are blue or red.
    for (auto [x, y] : painted()) {
        if (canvas.pixel(x, y) != kBlue) continue;
        // Painted pixels all lie inside the box, so a white neighbour of a blue pixel could only
        // come from a gap in the outline.
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            EXPECT_NE(canvas.pixel(x + dx, y + dy), kWhite) << x << "," << y;
    }
}

TEST_F(Paint, RoundedRectangleCutsItsCorners) {
    dc.selectPen({PenStyle::Solid, 1, kRed});
    dc.selectBrush(Brush::solid(kBlue));
    // The box covers pixels 0..11 and 0..9. Its corners are cut, the midpoints of its sides are
    // red outline, row 10 (the bottom edge) is outside, and the centre gets the brush.
    dc.roundRect(0, 0, 12, 10, 6, 6);
    EXPECT_EQ(canvas.pixel(0, 0), kWhite);
    EXPECT_EQ(canvas.pixel(11, 9), kWhite);
    EXPECT_EQ(canvas.pixel(11, 0), kWhite);
    EXPECT_EQ(canvas.pixel(6, 0), kRed);
    EXPECT_EQ(canvas.pixel(0, 5), kRed);
    EXPECT_EQ(canvas.pixel(11, 5), kRed);
    EXPECT_EQ(canvas.pixel(6, 9), kRed);
    EXPECT_EQ(canvas.pixel(6, 10), kWhite);
    EXPECT_EQ(canvas.pixel(6, 5), kBlue);
}

TEST_F(Paint, SelfCrossingPolygonIsFilledAlternately) {
    // A star whose sides cross needs more room than the fixture's canvas, so it gets its own 40 by
    // 40 canvas and context.
    Canvas big(40, 40);
    DeviceContext d(big);
    const Point star[] = {{20, 0}, {32, 38}, {1, 14}, {39, 14}, {8, 38}};
    d.selectPen({PenStyle::Null, 1, 0});
    d.selectBrush(Brush::solid(kBlue));
    d.polygon(star);
    EXPECT_EQ(big.pixel(20, 20), kWhite);  // the centre crosses the outline twice
    EXPECT_EQ(big.pixel(20, 5), kBlue);   // a point crosses once
    EXPECT_EQ(big.pixel(5, 15), kBlue);
    // setPolyFillMode returns the mode it replaces, which shows that Alternate is the default.
    // Under Winding the centre, circled twice, is filled too.
    EXPECT_EQ(d.setPolyFillMode(FillMode::Winding), FillMode::Alternate);
    d.polygon(star);
    EXPECT_EQ(big.pixel(20, 20), kBlue);
    // With a pen the closing side is drawn too: (8, 38) back to (20, 0).
    big.fill(kWhite);
    // With no brush only the outline is drawn. (14, 19) is the midpoint ((8 + 20) / 2, (38 + 0) /
    // 2) of the side from the last point back to the first, which the point list never repeats.
    d.selectPen({PenStyle::Solid, 1, kRed});
    d.selectBrush(Brush::none());
    d.polygon(star);
    EXPECT_EQ(big.pixel(20, 0), kRed);
    EXPECT_EQ(big.pixel(8, 38), kRed);
    EXPECT_EQ(big.pixel(14, 19), kRed);  // on the closing side, half way
}

// On a 6 by 6 box, the outer edge is ring 0 and the inner edge is ring 1. In every case the
// top-right (5,0) and bottom-left (0,5) corners take the bottom-right colour. When only one edge
// is asked for, it is drawn on ring 0 and ring 1 gets the face colour, the same as the kMiddle
// fill seen at (2,2).
TEST(DrawEdge, RaisedAndSunkenOuterAndInnerEdges) {
    const Colour light = sysColour(kColour3dLight), dark = sysColour(kColour3dDarkShadow),
                 hi = sysColour(kColourButtonHighlight), shadow = sysColour(kColourButtonShadow),
                 face = sysColour(kColourButtonFace), white = rgb(255, 255, 255);
    struct Case {
        const char* what;
        unsigned edges;
        // (0,0), top-right (5,0), bottom-left (0,5), (5,5), (1,1), (4,4), (2,2)
        Colour c00, c50, c05, c55, c11, c44, c22;
    } cases[] = {
        {"raised", edge::kRaised, light, dark, dark, dark, hi, shadow, face},
        {"sunken", edge::kSunken, shadow, hi, hi, hi, dark, light, face},
        {"raised inner", edge::kRaisedInner, hi, shadow, shadow, shadow, face, face, face},
        {"sunken outer", edge::kSunkenOuter, shadow, hi, hi, hi, face, face, face},
        {"etched", edge::kEtched, shadow, hi, hi, hi, hi, shadow, face},
    };
    for (const auto& c : cases) {
        Canvas canvas(6, 6);
        DeviceContext dc(canvas);
        Rect rc{0, 0, 6, 6};
        dc.drawEdge(rc, c.edges, edge::kRect | edge::kMiddle);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(canvas.pixel(0, 0), c.c00);
        EXPECT_EQ(canvas.pixel(5, 0), c.c50);
        EXPECT_EQ(canvas.pixel(0, 5), c.c05);
        EXPECT_EQ(canvas.pixel(5, 5), c.c55);
        EXPECT_EQ(canvas.pixel(1, 1), c.c11);
        EXPECT_EQ(canvas.pixel(4, 4), c.c44);
        EXPECT_EQ(canvas.pixel(2, 2), c.c22);
        // Without kAdjust, drawEdge leaves the rectangle it was given as it was.
        EXPECT_EQ(rc, (Rect{0, 0, 6, 6}));  // not adjusted
    }
    Canvas canvas(8, 8);
    DeviceContext dc(canvas);
    Rect rc{1, 1, 7, 7};
    dc.drawEdge(rc, edge::kSunken, edge::kRect | edge::kAdjust);
    // kAdjust moves each side in by one pixel per edge drawn; a sunken edge draws two edges, so
    // {1, 1, 7, 7} becomes {3, 3, 5, 5}.
    EXPECT_EQ(rc, (Rect{3, 3, 5, 5}));
    EXPECT_EQ(canvas.pixel(0, 0), white);
    EXPECT_EQ(canvas.pixel(7, 7), white);
    EXPECT_EQ(canvas.pixel(3, 3), white);  // no middle asked for
    // Only the sides asked for.
    canvas.fill(white);
    Rect top{0, 0, 8, 8};
    // With only kTop, row 0 gets the inner highlight, and the left column and bottom row stay
    // white.
    dc.drawEdge(top, edge::kRaisedInner, edge::kTop);
    EXPECT_EQ(canvas.pixel(3, 0), hi);
    EXPECT_EQ(canvas.pixel(0, 3), white);
    EXPECT_EQ(canvas.pixel(3, 7), white);
}

TEST(Gradient, RowsStepEachChannelAndRoundHalvesToEven) {
    Canvas canvas(8, 6);
    DeviceContext dc(canvas);
    // Red 0 to 1 and blue 0 to 255 over 2 steps: the middle row has red 0.5 -> 0, blue 127.5 -> 128.
    dc.gradientRows(rgb(0, 9, 0), rgb(1, 9, 255), 2, 1, 6, 2);
    EXPECT_EQ(canvas.pixel(2, 1), rgb(0, 9, 0));
    EXPECT_EQ(canvas.pixel(5, 2), rgb(0, 9, 128));
    EXPECT_EQ(canvas.pixel(2, 3), rgb(1, 9, 255));
    EXPECT_EQ(canvas.pixel(6, 2), rgb(255, 255, 255));  // each row leaves out its end
    EXPECT_EQ(canvas.pixel(1, 2), rgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(3, 4), rgb(255, 255, 255));  // height + 1 rows
    const Canvas before = canvas;
    // A row gradient of height 0, and a column gradient whose two x ends are both 4, both leave
    // the canvas as it was.
    dc.gradientRows(0, 0xFF, 0, 0, 8, 0);
    dc.gradientColumns(0, 0xFF, 4, 0, 4, 6);
    EXPECT_EQ(canvas, before);
    // Red 0 to 30 over x 0..3 is 3 steps of 10, so column 1 reads 10 and column 3 the end colour.
    // The rows run 0..4, and row 5 stays white.
    dc.gradientColumns(rgb(0, 0, 0), rgb(30, 0, 0), 0, 0, 3, 5);
    EXPECT_EQ(canvas.pixel(0, 0), rgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(1, 4), rgb(10, 0, 0));
    EXPECT_EQ(canvas.pixel(3, 0), rgb(30, 0, 0));  // x2 - x1 + 1 columns
    EXPECT_EQ(canvas.pixel(3, 5), rgb(255, 255, 255));
}

TEST(Blit, RasterOperationsAndTheSourceEdge) {
    // The source is 2 by 2 with (1,1) black. dst (1,1) takes source (0,0), so each op's result is
    // worked out from 0x0F, 0xF0, 0x33 against the grey 0x81. For example, SrcPaint ORs them to
    // 0x8F, 0xF1, 0xB3, and DstInvert gives ~0x81 = 0x7E.
    Canvas src(2, 2, rgb(0x0F, 0xF0, 0x33));
    src.setPixel(1, 1, 0);
    struct Case {
        RasterOp op;
        Colour want;
    } cases[] = {
        {RasterOp::SrcCopy, rgb(0x0F, 0xF0, 0x33)},
        {RasterOp::SrcAnd, rgb(0x0F & 0x81, 0xF0 & 0x81, 0x33 & 0x81)},
        {RasterOp::SrcPaint, rgb(0x8F, 0xF1, 0xB3)},
        {RasterOp::SrcInvert, rgb(0x0F ^ 0x81, 0xF0 ^ 0x81, 0x33 ^ 0x81)},
        {RasterOp::NotSrcCopy, rgb(0xF0, 0x0F, 0xCC)},
        {RasterOp::DstInvert, rgb(0x7E, 0x7E, 0x7E)},
        {RasterOp::Blackness, 0},
        {RasterOp::Whiteness, rgb(255, 255, 255)},
    };
    for (const auto& c : cases) {
        Canvas dst(4, 4, rgb(0x81, 0x81, 0x81));
        DeviceContext dc(dst);
        dc.bitBlt(1, 1, 3, 3, src, 0, 0, c.op);
        EXPECT_EQ(dst.pixel(1, 1), c.want) << std::hex << uint32_t(c.op);
        EXPECT_EQ(dst.pixel(0, 0), rgb(0x81, 0x81, 0x81));
        // Past the source's edge nothing is copied.
        if (c.op == RasterOp::SrcCopy) {
            // dst (2,2) maps to the black source (1,1). dst (3,3) maps to source (2,2), outside
            // the 2 by 2 source, so it keeps the grey.
            EXPECT_EQ(dst.pixel(2, 2), 0u);
            EXPECT_EQ(dst.pixel(3, 3), rgb(0x81, 0x81, 0x81));
        }
    }
}

// Copies plain and stretched, by several raster operations, through a clip of two rectangles,
// partly off the canvas and off the source, and within one canvas over itself, checked against
// a copy made pixel by pixel (nearest source pixel, left to right and top to bottom).
TEST(Blit, AgreesWithACopyMadePixelByPixel) {
    // Each pixel gets a colour from its own x and y plus a seed, so a pixel copied from the wrong
    // place shows up as a mismatch.
    auto patterned = [](int w, int h, int seed) {
        Canvas c(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) c.setPixel(x, y, rgb((x * 37 + seed) & 255, (y * 53 + seed) & 255, (x * y + seed) & 255));
        return c;
    };
    struct Case {
        int x, y, w, h, sx, sy, sw, sh;
        RasterOp op;
        bool clipped, ownCanvas;
    } cases[] = {
        {2, 3, 9, 7, 1, 2, 9, 7, RasterOp::SrcCopy, false, false},
        {2, 3, 9, 7, 1, 2, 9, 7, RasterOp::SrcCopy, true, false},
        {-3, -2, 20, 20, -4, -1, 20, 20, RasterOp::SrcCopy, true, false},  // off both edges
        {1, 1, 12, 9, 0, 0, 5, 4, RasterOp::SrcCopy, true, false},        // stretched
        {1, 1, 4, 3, 0, 0, 11, 9, RasterOp::SrcInvert, true, false},      // shrunk
        {0, 2, 10, 6, 3, 0, 10, 6, RasterOp::SrcAnd, true, false},
        {0, 0, 16, 16, 0, 0, 16, 16, RasterOp::DstInvert, true, false},
        {3, 2, 8, 8, 1, 1, 8, 8, RasterOp::SrcCopy, false, true},         // over itself, down
        {1, 1, 8, 8, 3, 2, 8, 8, RasterOp::SrcCopy, true, true},          // over itself, up
    };
    // The two clip rectangles leave a gap at x 6..7 and overlap in no pixel, so clipping cuts each
    // copy into separate parts.
    const Rect clipRects[] = {{1, 0, 6, 9}, {8, 4, 14, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case at " << c.x << "," << c.y << " op " << std::hex << uint32_t(c.op));
        const Canvas source = patterned(11, 10, 7);
        Canvas dst = patterned(14, 13, 100), want = dst;
        const Region clip = Region::fromRects(clipRects);
        // For a copy within one canvas, the model reads from want while writing it. A source pixel
        // already overwritten earlier in the scan is read with its new colour, and stretchBlt must
        // give the same result.
        const Canvas& from = c.ownCanvas ? want : source;
        for (int j = 0; j < c.h; ++j)
            for (int i = 0; i < c.w; ++i) {
                // Source coordinates are truncated, not rounded. In the stretched case (w 12, sw
                // 5), i = 5 reads source x 5 * 5 / 12 = 2.
                const int cx = c.x + i, cy = c.y + j, srcX = c.sx + i * c.sw / c.w, srcY = c.sy + j * c.sh / c.h;
                // Destination pixels off the canvas, or outside the clip when one is set, stay as
                // they were.
                if (!want.inside(cx, cy) || (c.clipped && !clip.contains(cx, cy))) continue;
                const Colour s = from.pixel(srcX, srcY), d = want.pixel(cx, cy);
                // Reading past the source gives kInvalidColour, and that pixel is left alone.
                // DstInvert does not read the source, so it still applies there.
                if (s == kInvalidColour && c.op != RasterOp::DstInvert) continue;
                want.setPixel(cx, cy, c.op == RasterOp::SrcCopy ? s
                                      : c.op == RasterOp::SrcInvert ? d ^ s
                                      : c.op == RasterOp::SrcAnd ? d & s
                                                                 : ~d);
            }
        DeviceContext dc(dst);
        if (c.clipped) dc.setClip(clip);
        // In the ownCanvas cases dst is both destination and source, which is what the model
        // imitates by reading from want.
        dc.stretchBlt(c.x, c.y, c.w, c.h, c.ownCanvas ? dst : source, c.sx, c.sy, c.sw, c.sh, c.op);
        EXPECT_EQ(dst, want);
    }
}

TEST(Blit, IconsShowTheDestinationWhereTheirMaskIsWhite) {
    // Where the mask is black the icon's red shows; its one white mask pixel, (1,0), lets the
    // destination's green through.
    Canvas colour(2, 2, rgb(255, 0, 0)), mask(2, 2, 0);
    mask.setPixel(1, 0, 0xFFFFFF);
    const PicturePtr icon = Picture::icon(colour, mask);
    Canvas dst(6, 6, rgb(0, 200, 0));
    DeviceContext dc(dst);
    EXPECT_TRUE(dc.drawIcon(1, 1, icon.get()));
    EXPECT_EQ(dst.pixel(1, 1), rgb(255, 0, 0));
    EXPECT_EQ(dst.pixel(2, 1), rgb(0, 200, 0));
    EXPECT_EQ(dst.pixel(2, 2), rgb(255, 0, 0));
    EXPECT_EQ(dst.pixel(3, 3), rgb(0, 200, 0));
    // Drawn at twice its size, each pixel becomes a 2 by 2 block.
    dst.fill(rgb(0, 200, 0));
    // Stretched to 4 by 4, mask pixel (1,0) covers dst x 2..3 and y 0..1, so (3,1) stays green and
    // (3,3) is red.
    dc.drawIcon(0, 0, icon.get(), 4, 4);
    EXPECT_EQ(dst.pixel(1, 1), rgb(255, 0, 0));
    EXPECT_EQ(dst.pixel(3, 1), rgb(0, 200, 0));
    EXPECT_EQ(dst.pixel(3, 3), rgb(255, 0, 0));
    // A null icon draws nothing and makes drawIcon return false.
    EXPECT_FALSE(dc.drawIcon(0, 0, nullptr));
}

TEST_F(Paint, OriginAndClipRegion) {
    dc.setOrigin({4, 4});
    dc.setClip(Region::rect(0, 0, 6, 12));
    // The clip is in canvas pixels while the rectangle is moved by the origin. Only canvas x 4..5
    // of rows 4..5 survive, which is 4 pixels.
    dc.fillRect({0, 0, 4, 2}, Brush::solid(kBlue));  // canvas 4..7, 4..5, clipped at x 6
    EXPECT_EQ(canvas.pixel(4, 4), kBlue);
    EXPECT_EQ(canvas.pixel(5, 5), kBlue);
    EXPECT_EQ(canvas.pixel(6, 4), kWhite);
    EXPECT_EQ(dc.getPixel(0, 0), kBlue);
    // Logical (3,0) is canvas (7,4), outside the clip, so getPixel is clipped as well.
    EXPECT_EQ(dc.getPixel(3, 0), kInvalidColour);  // outside the clip
    EXPECT_EQ(painted().size(), 4u);
}

TEST_F(Paint, LinesAlongARowStopAtTheClipAndTheCanvas) {
    // The clip is in canvas pixels. Row 3 passes through all three parts (x 0..2, 5..6 and 9..11),
    // while row 5 misses the third part, which covers only rows 2..3.
    const Rect parts[] = {{0, 0, 3, 12}, {5, 0, 7, 12}, {9, 2, 12, 4}};
    dc.setClip(Region::fromRects(parts));
    dc.setOrigin({-2, 0});
    dc.selectPen({PenStyle::Solid, 1, kRed});
    dc.moveTo(0, 3);
    dc.lineTo(20, 3);  // canvas -2..17: every part of row 3 the clip leaves
    dc.selectPen({PenStyle::Solid, 1, kBlue});
    dc.moveTo(9, 5);
    // Canvas x 7 falls in the second part and x 2 in the first, giving the blue pixels at 2, 5 and
    // 6.
    dc.lineTo(3, 5);  // canvas 7 down to 2, its end left out
    EXPECT_EQ(map(),
              "............\n"
              "............\n"
              "............\n"
              "RRR..RR..RRR\n"
              "............\n"
              "..B..BB.....\n"
              "............\n"
              "............\n"
              "............\n"
              "............\n"
              "............\n"
              "............\n");
}

TEST(Canvas, ResizeKeepsThePixelsThatStayAndFillsTheNewOnes) {
    Canvas c(3, 2, kWhite);
    c.setPixel(0, 0, kRed);
    c.setPixel(2, 1, kBlue);
    c.resize(3, 2, 0);  // the same size: nothing changes
    EXPECT_EQ(c.pixel(0, 0), kRed);
    EXPECT_EQ(c.pixel(2, 1), kBlue);
    // The old 3 by 2 block keeps its colours, and the new column 3 and row 2 take the fill 0.
    c.resize(4, 3, 0);
    EXPECT_EQ(c.pixel(0, 0), kRed);
    EXPECT_EQ(c.pixel(2, 1), kBlue);
    EXPECT_EQ(c.pixel(1, 0), kWhite);
    EXPECT_EQ(c.pixel(3, 0), 0u);
    EXPECT_EQ(c.pixel(0, 2), 0u);
    // Column 0 keeps rows 0..2 (red, white, and the 0 filled by the last resize), and rows 3..4
    // take blue.
    c.resize(1, 5, kBlue);
    EXPECT_EQ(c.pixel(0, 0), kRed);
    EXPECT_EQ(c.pixel(0, 1), kWhite);
    EXPECT_EQ(c.pixel(0, 2), 0u);
    EXPECT_EQ(c.pixel(0, 4), kBlue);
    EXPECT_EQ(c.pixel(1, 0), kInvalidColour);
    // A negative width leaves an empty canvas with no stored pixels.
    c.resize(-2, 3);
    EXPECT_EQ(c.width(), 0);
    EXPECT_TRUE(c.pixels().empty());

    // Through narrower, wider, shorter and taller sizes, each against the pixels worked out one
    // by one: what stays keeps its colour, what is new takes that resize's fill.
    Canvas d(6, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) d.setPixel(x, y, rgb(x * 10, y * 10, 7));
    // The size {7, 4} appears twice, so one resize keeps its size. fill goes up by one each time,
    // so every new pixel shows which resize made it.
    const std::pair<int, int> sizes[] = {{4, 5}, {6, 5}, {6, 4}, {5, 6}, {3, 9}, {7, 4}, {7, 4}, {2, 2}, {12, 3}};
    Colour fill = 1;
    for (const auto& [w, h] : sizes) {
        Canvas want(w, h, fill);
        for (int y = 0; y < std::min(h, d.height()); ++y)
            for (int x = 0; x < std::min(w, d.width()); ++x) want.setPixel(x, y, d.pixel(x, y));
        d.resize(w, h, fill);
        EXPECT_EQ(d, want) << w << " by " << h;
        ++fill;
    }
}

// Random fills, part fills, resizes, pixels set and rows read, against a plain grid of colours:
// a canvas reads the same whether it holds its pixels or is still all one colour, and equals a
// canvas whose every pixel was set one by one.
TEST(Canvas, ReadsTheSameWhetherItHoldsItsPixelsOrIsAllOneColour) {
    // A fixed seed makes every run see the same sequence of operations.
    std::mt19937 rng(5);
    // The model grid stores its colours row by row, so (x, y) is at y * w + x.
    struct Grid {
        int w = 0, h = 0;
        std::vector<Colour> px;
        Colour at(int x, int y) const { return px[size_t(y) * w + x]; }
    };
    const Colour colours[] = {kWhite, kRed, kBlue, 0};
    for (int round = 0; round < 40; ++round) {
        const Colour first = colours[rng() % 4];
        // Sides of 0..4 include empty canvases.
        Grid g{int(rng() % 5), int(rng() % 5), {}};
        g.px.assign(size_t(g.w) * g.h, first);
        Canvas c(g.w, g.h, first);
        for (int step = 0; step < 12; ++step) {
            const Colour k = colours[rng() % 4];
            switch (rng() % 5) {
            case 0:
                c.fill(k);
                std::fill(g.px.begin(), g.px.end(), k);
                break;
            case 1: {
                // Left and top run -1..4 and right and bottom 0..6, so a rectangle can hang off
                // the canvas, be inverted or be empty. The model paints only the pixels
                // Rect::contains accepts.
                const Rect r{int(rng() % 6) - 1, int(rng() % 6) - 1, int(rng() % 7), int(rng() % 7)};
                c.fill(r, k);
                for (int y = 0; y < g.h; ++y)
                    for (int x = 0; x < g.w; ++x)
                        if (r.contains(x, y)) g.px[size_t(y) * g.w + x] = k;
                break;
            }
            case 2: {
                Grid n{int(rng() % 6), int(rng() % 6), {}};
                n.px.assign(size_t(n.w) * n.h, k);
                for (int y = 0; y < std::min(g.h, n.h); ++y)
                    for (int x = 0; x < std::min(g.w, n.w); ++x) n.px[size_t(y) * n.w + x] = g.at(x, y);
                // The model's new grid keeps the overlapping corner of the old one and fills the
                // rest with k.
                c.resize(n.w, n.h, k);
                g = n;
                break;
            }
            case 3:
                // An empty canvas has no pixel to set, and this also avoids rng() % 0.
                if (g.w > 0 && g.h > 0) {
                    const int x = int(rng() % g.w), y = int(rng() % g.h);
                    c.setPixel(x, y, k);
                    g.px[size_t(y) * g.w + x] = k;
                }
                break;
            default:
                if (g.h > 0) {
                    const int y = int(rng() % g.h);
                    for (int x = 0; x < g.w; ++x) ASSERT_EQ(c.row(y)[x], g.at(x, y));
                }
                break;
            }
            ASSERT_EQ(c.width(), g.w);
            ASSERT_EQ(c.height(), g.h);
            // bySetting starts in a colour outside the palette, so it matches only if every pixel
            // is overwritten.
            Canvas bySetting(g.w, g.h, 0x123456);
            for (int y = 0; y < g.h; ++y)
                for (int x = 0; x < g.w; ++x) {
                    ASSERT_EQ(c.pixel(x, y), g.at(x, y)) << "round " << round << " step " << step;
                    bySetting.setPixel(x, y, g.at(x, y));
                }
            ASSERT_TRUE(c == bySetting) << "round " << round << " step " << step;
            const Canvas copy = c;
            ASSERT_TRUE(copy == c);
        }
        EXPECT_EQ(c.pixels(), g.px);
    }
}

