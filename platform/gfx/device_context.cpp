/*
 * Draws pixels, lines, outlined shapes and filled rectangles on a canvas with the pen, brush,
 * colours and modes selected into the context, each held until replaced. Logical coordinates
 * become canvas coordinates by adding origin_ in 64 bits and clamping to the 32-bit range, so
 * far-off figures never wrap. Single pixels go through plot, which drops any that fall off the
 * canvas or outside the clip region. Runs and rectangles are cut to the canvas and the clip before
 * they are filled. Colours pass through resolve first, so one that cannot be translated draws
 * black.
 */
#include "platform/gfx/device_context.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/gfx/clip_runs.h"

namespace qv::gfx {
namespace {

// A colour ready to draw: system colours translated, and one that cannot be translated drawn
// as black.
Colour resolve(Colour c) {
    const Colour t = translateColour(c);
    return t == kInvalidColour ? 0 : t;
}

// Dash patterns of one-pixel pens: lengths of alternate on and off runs.
std::span<const int> dashPattern(PenStyle s) {
    // Even entries are drawn and odd ones are gaps, and the pattern repeats along the line. For
    // example, Dot gives three pixels on, then three off.
    static const int dash[] = {18, 6}, dot[] = {3, 3}, dashDot[] = {9, 6, 3, 6},
                     dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (s) {
    case PenStyle::Dash: return dash;
    case PenStyle::Dot: return dot;
    case PenStyle::DashDot: return dashDot;
    case PenStyle::DashDotDot: return dashDotDot;
    // Solid, Null and any other style give an empty pattern, which drawLineLogical treats as a
    // solid line.
    default: return {};
    }
}

// A 32-bit coordinate plus the origin is summed in 64 bits and held at the 32-bit ends. For
// example, x = INT32_MAX with an origin x of 10 stays INT32_MAX instead of wrapping to a negative
// value.
int64_t clampCoord(int64_t v) { return std::clamp<int64_t>(v, INT32_MIN, INT32_MAX); }

}  // namespace

// Each setter stores the new value and returns the one it replaced, so a caller can put the old
// one back afterwards.
Pen DeviceContext::selectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush DeviceContext::selectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
Font DeviceContext::selectFont(const Font& font) { return std::exchange(font_, font); }
Colour DeviceContext::setTextColour(Colour c) { return std::exchange(textColour_, c); }
Colour DeviceContext::setBkColour(Colour c) { return std::exchange(bkColour_, c); }
BackgroundMode DeviceContext::setBkMode(BackgroundMode m) { return std::exchange(bkMode_, m); }
FillMode DeviceContext::setPolyFillMode(FillMode m) { return std::exchange(fillMode_, m); }
Point DeviceContext::setOrigin(Point origin) { return std::exchange(origin_, origin); }

// Takes canvas coordinates. A pixel off the canvas or outside the clip region is dropped without
// error.
void DeviceContext::plot(int32_t cx, int32_t cy, Colour c) {
    if (!canvas_->inside(cx, cy)) return;
    if (clip_ && !clip_->contains(cx, cy)) return;
    canvas_->setPixel(cx, cy, c);
}

Colour DeviceContext::peek(int32_t cx, int32_t cy) const {
    // A point outside the clip reads as kInvalidColour, and setPixel relies on that to refuse
    // drawing there.
    if (clip_ && !clip_->contains(cx, cy)) return kInvalidColour;
    return canvas_->pixel(cx, cy);
}

Colour DeviceContext::setPixel(int32_t x, int32_t y, Colour c) {
    const int32_t cx = int32_t(clampCoord(int64_t(x) + origin_.x));
    const int32_t cy = int32_t(clampCoord(int64_t(y) + origin_.y));
    // Where the point reads as invalid, nothing is drawn and kInvalidColour is returned. Otherwise
    // the colour actually written, after translation, is returned.
    if (peek(cx, cy) == kInvalidColour) return kInvalidColour;
    const Colour r = resolve(c);
    plot(cx, cy, r);
    return r;
}

bool DeviceContext::setPixelV(int32_t x, int32_t y, Colour c) { return setPixel(x, y, c) != kInvalidColour; }

Colour DeviceContext::getPixel(int32_t x, int32_t y) const {
    return peek(int32_t(clampCoord(int64_t(x) + origin_.x)), int32_t(clampCoord(int64_t(y) + origin_.y)));
}

// Only moves the current position that lineTo starts from. Returns the old position and draws
// nothing.
Point DeviceContext::moveTo(int32_t x, int32_t y) { return std::exchange(position_, Point{x, y}); }

void DeviceContext::drawLineLogical(Point a, Point b, Colour c) {
    // Bresenham from a towards b; b itself is left out, so joined lines meet without overlap
    // and a line to its own start draws nothing.
    int64_t x = int64_t(a.x) + origin_.x, y = int64_t(a.y) + origin_.y;
    const int64_t x1 = int64_t(b.x) + origin_.x, y1 = int64_t(b.y) + origin_.y;
    const int64_t dx = std::llabs(x1 - x), dy = std::llabs(y1 - y);
    const int sx = x1 > x ? 1 : -1, sy = y1 > y ? 1 : -1;
    // steps is the length along the longer axis, one pixel per step. From (0,0) to (5,2) the loop
    // walks 5 pixels: x steps every time, and y steps whenever err drops below zero.
    const int64_t steps = std::max(dx, dy);
    // Lines that cannot touch the canvas are not walked pixel by pixel.
    const int64_t w = canvas_->width(), h = canvas_->height(), pad = pen_.width;
    // pad widens the canvas by the pen's width, so a wide pen's square just beyond an edge can
    // still reach the canvas.
    if ((x < -pad && x1 < -pad) || (y < -pad && y1 < -pad) || (x >= w + pad && x1 >= w + pad) ||
        (y >= h + pad && y1 >= h + pad))
        return;
    const auto pattern = dashPattern(pen_.style);
    // Width applies only to solid pens; a dashed pen always draws one pixel wide.
    const bool wide = pen_.width > 1 && pattern.empty();
    if (dy == 0 && pattern.empty() && !wide) {
        // A solid row: the pixels from the start towards the end, filled run by run.
        if (y < 0 || y >= h) return;
        // from..to-1 covers the start and not the end in either direction. From x = 5 to x1 = 2
        // gives from = 3 and to = 6, so pixels 3, 4 and 5 are drawn.
        const int64_t from = sx > 0 ? x : x1 + 1, to = sx > 0 ? x1 : x + 1;
        Colour* row = canvas_->row(int32_t(y));
        forEachClipRun(clip_, int32_t(y), int32_t(std::max<int64_t>(from, 0)), int32_t(std::min<int64_t>(to, w)),
                       [&](int32_t a, int32_t b) { std::fill(row + a, row + b, c & 0xFFFFFF); });
        return;
    }
    const Colour bk = resolve(bkColour_);
    size_t seg = 0;
    int run = 0;
    // Starts at half the major length, so the minor axis steps near the middle of each run.
    int64_t err = (dx >= dy ? dx : dy) / 2;
    for (int64_t i = 0; i < steps; ++i) {
        bool on = true;
        if (!pattern.empty()) {
            // The pattern restarts at every call, so each segment of a polyline or polygon begins
            // with a dash.
            on = seg % 2 == 0;
            if (++run >= pattern[seg]) run = 0, seg = (seg + 1) % pattern.size();
        }
        // Gaps are painted in the background colour only in opaque mode; otherwise they leave the
        // canvas as it was.
        if (on || bkMode_ == BackgroundMode::Opaque) {
            const Colour col = on ? c : bk;
            if (wide) {
                // Draws a width-by-width square around the point. Width 3 gives offsets -1..1, and
                // width 4 gives -1..2.
                const int32_t lo = -(pen_.width - 1) / 2;
                for (int32_t oy = lo; oy < lo + pen_.width; ++oy)
                    for (int32_t ox = lo; ox < lo + pen_.width; ++ox)
                        plot(int32_t(clampCoord(x + ox)), int32_t(clampCoord(y + oy)), col);
            } else {
                plot(int32_t(clampCoord(x)), int32_t(clampCoord(y)), col);
            }
        }
        if (dx >= dy) {
            x += sx;
            err -= dy;
            if (err < 0) y += sy, err += dx;
        } else {
            y += sy;
            err -= dx;
            if (err < 0) x += sx, err += dy;
        }
    }
}

bool DeviceContext::lineTo(int32_t x, int32_t y) {
    // The position moves even with a null pen, so the next lineTo starts from here.
    if (pen_.style != PenStyle::Null) drawLineLogical(position_, {x, y}, resolve(pen_.colour));
    position_ = {x, y};
    return true;
}

bool DeviceContext::polyline(std::span<const Point> points) {
    // Fewer than two points fail. The current position is neither used nor moved.
    if (points.size() < 2) return false;
    // Each segment leaves out its end point, so shared vertices are drawn once and the last point
    // not at all.
    if (pen_.style != PenStyle::Null)
        for (size_t i = 0; i + 1 < points.size(); ++i)
            drawLineLogical(points[i], points[i + 1], resolve(pen_.colour));
    return true;
}

// Spans are in canvas coordinates with x1 exclusive. Rows off the canvas are skipped, and the rest
// go pixel by pixel through plot so the clip applies.
void DeviceContext::fillSpansCanvas(std::span<const Span> spans, Colour c) {
    const int32_t w = canvas_->width();
    for (const Span& s : spans) {
        if (s.y < 0 || s.y >= canvas_->height()) continue;
        for (int32_t x = std::max(s.x0, 0); x < std::min(s.x1, w); ++x) plot(x, s.y, c);
    }
}

namespace {

// Shapes in canvas coordinates, held so that a shape far off the canvas stays cheap.
std::vector<Span> moved(std::vector<Span> spans, Point by) {
    for (Span& s : spans) {
        s.y = int32_t(clampCoord(int64_t(s.y) + by.y));
        s.x0 = int32_t(clampCoord(int64_t(s.x0) + by.x));
        s.x1 = int32_t(clampCoord(int64_t(s.x1) + by.x));
    }
    return spans;
}

}  // namespace

bool DeviceContext::drawShape(int32_t l, int32_t t, int32_t r, int32_t b, int32_t ew, int32_t eh, bool round) {
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    const bool hasBrush = brush_.style != BrushStyle::Null;
    const Colour fill = resolve(brush_.colour);
    if (pen_.style == PenStyle::Null) {
        // Without a pen the shape is one pixel smaller on its right and bottom.
        if (hasBrush)
            fillSpansCanvas(moved(roundRectSpans(l, t, r - 1, b - 1, round ? ew : 0, round ? eh : 0), origin_), fill);
        return true;
    }
    const std::vector<Span> rows = roundRectSpans(l, t, r, b, round ? ew : 0, round ? eh : 0);
    if (rows.empty()) return true;
    // One span a row: the pen covers what lies within the pen's width of the outside.
    const int32_t top = rows.front().y, n = int32_t(rows.size());
    // Expects one span per row, in order from the top, so row y sits at index y - top. The y check
    // returns nullptr for a row that has no span at that index.
    auto rowAt = [&](int64_t y) -> const Span* {
        const int64_t i = y - top;
        if (i < 0 || i >= n || rows[size_t(i)].y != y) return nullptr;
        return &rows[size_t(i)];
    };
    const int32_t pw = std::max(pen_.width, 1);
    const Colour line = resolve(pen_.colour);
    std::vector<Span> border, inner;
    for (const Span& s : rows) {
        // lo..hi starts pw inside the row's ends, then shrinks to the spans of the rows up to pw
        // above and below. A row within pw of the top or bottom has no interior. With pw 1 on a
        // rectangle, a middle row's inner span is x0+1..x1-1, and the first and last rows are all
        // pen.
        int64_t lo = int64_t(s.x0) + pw, hi = int64_t(s.x1) - pw;
        for (int32_t k = 1; k <= pw && lo < hi; ++k) {
            const Span* up = rowAt(int64_t(s.y) - k);
            const Span* down = rowAt(int64_t(s.y) + k);
            if (!up || !down) { hi = lo; break; }
            lo = std::max<int64_t>({lo, up->x0, down->x0});
            hi = std::min<int64_t>({hi, up->x1, down->x1});
        }
        if (lo < hi) {
            inner.push_back({s.y, int32_t(lo), int32_t(hi)});
            border.push_back({s.y, s.x0, int32_t(lo)});
            border.push_back({s.y, int32_t(hi), s.x1});
        } else {
            border.push_back(s);
        }
    }
    // Both lists are still in logical coordinates and are moved by origin_ here.
    if (hasBrush) fillSpansCanvas(moved(std::move(inner), origin_), fill);
    fillSpansCanvas(moved(std::move(border), origin_), line);
    return true;
}

bool DeviceContext::rectangle(int32_t l, int32_t t, int32_t r, int32_t b) { return drawShape(l, t, r, b, 0, 0, false); }

bool DeviceContext::ellipse(int32_t l, int32_t t, int32_t r, int32_t b) {
    // The corner ellipse spans the whole width and height. The difference is taken in 64 bits and
    // clamped because r - l can exceed the int32 range.
    return drawShape(l, t, r, b, int32_t(clampCoord(std::llabs(int64_t(r) - l))),
                     int32_t(clampCoord(std::llabs(int64_t(b) - t))), true);
}

bool DeviceContext::roundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t ew, int32_t eh) {
    return drawShape(l, t, r, b, ew, eh, true);
}

bool DeviceContext::polygon(std::span<const Point> points) {
    if (points.size() < 2) return false;
    // The fill is drawn first, so the outline lies on top of it.
    if (brush_.style != BrushStyle::Null)
        fillSpansCanvas(moved(polygonSpans(points, fillMode_), origin_), resolve(brush_.colour));
    if (pen_.style != PenStyle::Null) {
        const Colour c = resolve(pen_.colour);
        // The index wraps around to close the figure. Every vertex starts one edge, so every
        // vertex is drawn even though each edge leaves out its end.
        for (size_t i = 0; i < points.size(); ++i)
            drawLineLogical(points[i], points[(i + 1) % points.size()], c);
    }
    return true;
}

bool DeviceContext::fillRect(const Rect& r, const Brush& brush) {
    // A null brush draws nothing but still reports success. The brush passed in is used, not the
    // selected one.
    if (brush.style == BrushStyle::Null) return true;
    const Rect canvasRect{int32_t(clampCoord(int64_t(r.left) + origin_.x)), int32_t(clampCoord(int64_t(r.top) + origin_.y)),
                          int32_t(clampCoord(int64_t(r.right) + origin_.x)), int32_t(clampCoord(int64_t(r.bottom) + origin_.y))};
    const Rect on = intersect(canvasRect, {0, 0, canvas_->width(), canvas_->height()});
    const Colour c = resolve(brush.colour);
    if (!clip_) {
        canvas_->fill(on, c);
        return true;
    }
    // Row by row through the clip's rectangles rather than pixel by pixel.
    for (const Rect& q : clip_->rects()) {
        // The clip's rectangles run in bands from the top. Once one starts at or below the fill's
        // bottom, no later one can meet it.
        if (q.top >= on.bottom) break;
        canvas_->fill(intersect(q, on), c);
    }
    return true;
}

bool DeviceContext::frameRect(const Rect& r, const Brush& brush) {
    // An empty rectangle fails. Otherwise four one-pixel strips are drawn along the inside of its
    // edges, with the corners drawn twice. Each strip goes through fillRect, so the origin and
    // clip apply.
    if (r.isEmpty()) return false;
    fillRect({r.left, r.top, r.right, r.top + 1}, brush);
    fillRect({r.left, r.bottom - 1, r.right, r.bottom}, brush);
    fillRect({r.left, r.top, r.left + 1, r.bottom}, brush);
    fillRect({r.right - 1, r.top, r.right, r.bottom}, brush);
    return true;
}

bool DeviceContext::fillRegion(const Region& region, const Brush& brush) {
    // Each rectangle is treated as logical, so the origin and clip apply to it; the call always
    // returns true.
    for (const Rect& r : region.rects()) fillRect(r, brush);
    return true;
}

}  // namespace qv::gfx
