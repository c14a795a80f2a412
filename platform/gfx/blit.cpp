// Copies between canvases with raster operations, and icons drawn through their masks.
#include <algorithm>

#include "platform/gfx/clip_runs.h"
#include "platform/gfx/device_context.h"

namespace qv::gfx {
namespace {

// NotSrcCopy and DstInvert mask the result to 24 bits because ~ sets the top byte.
Colour apply(RasterOp op, Colour s, Colour d, Colour pattern) {
    switch (op) {
    case RasterOp::SrcCopy: return s;
    case RasterOp::SrcPaint: return d | s;
    case RasterOp::SrcAnd: return d & s;
    case RasterOp::SrcInvert: return d ^ s;
    case RasterOp::NotSrcCopy: return ~s & 0xFFFFFF;
    case RasterOp::DstInvert: return ~d & 0xFFFFFF;
    case RasterOp::Blackness: return 0;
    case RasterOp::Whiteness: return 0xFFFFFF;
    case RasterOp::PatCopy: return pattern;
    }
    return s;
}

// These four operations read no source, so stretchBlt takes no source row and checks no source
// bounds for them.
bool needsSource(RasterOp op) {
    return op != RasterOp::DstInvert && op != RasterOp::Blackness && op != RasterOp::Whiteness &&
           op != RasterOp::PatCopy;
}

}  // namespace

bool DeviceContext::stretchBlt(int32_t x, int32_t y, int32_t w, int32_t h, const Canvas& src, int32_t sx,
                               int32_t sy, int32_t sw, int32_t sh, RasterOp op) {
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return false;
    // A null brush patterns in black.
    const Colour pattern = brush_.style == BrushStyle::Null ? 0 : translateColour(brush_.colour) & 0xFFFFFF;
    const bool source = needsSource(op);
    // The origin is added in 64 bits, so that x plus the origin cannot overflow.
    const int64_t ox = int64_t(x) + origin_.x, oy = int64_t(y) + origin_.y;
    // Only the destination rows and columns on the canvas are visited.
    const int64_t i0 = std::max<int64_t>(0, -ox), i1 = std::min<int64_t>(w, canvas_->width() - ox);
    const int64_t j0 = std::max<int64_t>(0, -oy), j1 = std::min<int64_t>(h, canvas_->height() - oy);
    if (i0 >= i1) return true;
    // Pixel for pixel from another canvas, each row's runs are copied whole: the columns whose
    // source lies on the source canvas.
    const bool plainCopy = op == RasterOp::SrcCopy && sw == w && sh == h && &src != canvas_;
    // The runs narrow further to the columns whose source x, sx plus the column, lies on the
    // source canvas.
    const int64_t c0 = plainCopy ? std::max(i0, -int64_t(sx)) : i0;
    const int64_t c1 = plainCopy ? std::min(i1, int64_t(src.width()) - sx) : i1;
    for (int64_t j = j0; j < j1; ++j) {
        // Nearest pixel: with h 4 and sh 2, destination rows 0 to 3 read source rows 0, 0, 1, 1.
        const int64_t srcY = int64_t(sy) + j * sh / h;
        // Destination rows whose source row is off the source canvas are left unchanged.
        if (source && (srcY < 0 || srcY >= src.height())) continue;
        const int32_t cy = int32_t(oy + j);
        Colour* out = canvas_->row(cy);
        const Colour* in = source ? src.row(int32_t(srcY)) : nullptr;
        if (plainCopy) {
            forEachClipRun(clip_, cy, int32_t(ox + c0), int32_t(ox + c1), [&](int32_t from, int32_t to) {
                // from is a canvas x; its source column is from - ox + sx.
                std::copy(in + (from - ox + sx), in + (to - ox + sx), out + from);
            });
            continue;
        }
        // Left to right, reading each source pixel as it stands then, as a copy within one
        // canvas must.
        forEachClipRun(clip_, cy, int32_t(ox + i0), int32_t(ox + i1), [&](int32_t from, int32_t to) {
            for (int32_t cx = from; cx < to; ++cx) {
                const int64_t srcX = int64_t(sx) + (cx - ox) * sw / w;
                Colour s = 0;
                if (source) {
                    // Columns whose source lies off the source canvas keep their destination
                    // pixel.
                    if (srcX < 0 || srcX >= src.width()) continue;
                    s = in[srcX];
                }
                out[cx] = apply(op, s, out[cx], pattern) & 0xFFFFFF;
            }
        });
    }
    return true;
}

bool DeviceContext::bitBlt(int32_t x, int32_t y, int32_t w, int32_t h, const Canvas& src, int32_t sx, int32_t sy,
                           RasterOp op) {
    return stretchBlt(x, y, w, h, src, sx, sy, w, h, op);
}

bool DeviceContext::bitBlt(int32_t x, int32_t y, int32_t w, int32_t h, const DeviceContext& src, int32_t sx,
                           int32_t sy, RasterOp op) {
    // The source context's origin is added so that sx and sy are in its own coordinates.
    return bitBlt(x, y, w, h, src.canvas(), int32_t(int64_t(sx) + src.origin().x),
                  int32_t(int64_t(sy) + src.origin().y), op);
}

bool DeviceContext::drawIcon(int32_t x, int32_t y, const Picture* picture, int32_t w, int32_t h) {
    // A null or empty picture draws nothing and gives false.
    if (!picture || picture->width() == 0 || picture->height() == 0) return false;
    // A size of 0 or less draws at the picture's own size.
    if (w <= 0) w = picture->width();
    if (h <= 0) h = picture->height();
    if (const Canvas* mask = picture->mask()) {
        // The black mask pixels clear the shape to 0 and the white ones keep the destination. The
        // XOR then puts the image's colours into the shape, and its black pixels change nothing.
        // Only the second call's result is returned.
        stretchBlt(x, y, w, h, *mask, 0, 0, mask->width(), mask->height(), RasterOp::SrcAnd);
        return stretchBlt(x, y, w, h, picture->image(), 0, 0, picture->width(), picture->height(),
                          RasterOp::SrcInvert);
    }
    return stretchBlt(x, y, w, h, picture->image(), 0, 0, picture->width(), picture->height());
}

}  // namespace qv::gfx
