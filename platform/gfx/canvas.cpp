/*
 * Canvas keeps a plain state: made, filled whole or resized into one colour, it stores just that
 * colour. Its pixel vector is created only when a pixel is written or rows are asked for.
 * Equality, fill and resize each handle the plain and the held case, so the pixels read the same
 * either way. The two free functions turn pixels into 32-bit bitmap bytes (blue, green, red, 0)
 * and back.
 */
#include "platform/gfx/canvas.h"

#include <algorithm>
#include <cstring>

namespace qv::gfx {

Canvas::Canvas(int32_t width, int32_t height, Colour fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), plain_(true), colour_(fill & 0xFFFFFF) {}

// makePixels is const because holdPixels runs from const readers, which is why plain_ and pixels_
// are mutable.
void Canvas::makePixels() const {
    pixels_.assign(size_t(width_) * size_t(height_), colour_);
    plain_ = false;
}

bool operator==(const Canvas& a, const Canvas& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_) return false;
    // Two plain canvases with no pixels are equal whatever their colours.
    if (a.plain_ && b.plain_) return a.colour_ == b.colour_ || a.width_ == 0 || a.height_ == 0;
    if (a.plain_ || b.plain_) {
        const Canvas& plain = a.plain_ ? a : b;
        const std::vector<Colour>& held = a.plain_ ? b.pixels_ : a.pixels_;
        return std::all_of(held.begin(), held.end(), [&](Colour c) { return c == plain.colour_; });
    }
    return a.pixels_ == b.pixels_;
}

void Canvas::fill(Colour c) {
    if (plain_) {
        colour_ = c & 0xFFFFFF;
        return;
    }
    std::fill(pixels_.begin(), pixels_.end(), c & 0xFFFFFF);
}

void Canvas::fill(const Rect& r, Colour c) {
    const Rect on = intersect(r, {0, 0, width_, height_});
    if (on.isEmpty()) return;
    // A plain canvas already in that colour stays plain.
    if (plain_ && (c & 0xFFFFFF) == colour_) return;
    // A rectangle covering the whole canvas only changes the plain colour.
    if (plain_ && on == Rect{0, 0, width_, height_}) {
        colour_ = c & 0xFFFFFF;
        return;
    }
    holdPixels();
    for (int32_t y = on.top; y < on.bottom; ++y) {
        auto row = pixels_.begin() + std::ptrdiff_t(y) * width_;
        std::fill(row + on.left, row + on.right, c & 0xFFFFFF);
    }
}

void Canvas::resize(int32_t width, int32_t height, Colour fill) {
    width = std::max(width, 0), height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    const Colour f = fill & 0xFFFFFF;
    const size_t count = size_t(width) * size_t(height);
    // rows and columns give the overlap of the old and the new size, the pixels that keep their
    // colour.
    const int32_t rows = std::min(height_, height), columns = std::min(width_, width);
    if (rows == 0 || columns == 0) {
        // Nothing stays: every pixel is new.
        width_ = width, height_ = height;
        plain_ = true;
        colour_ = f;
        pixels_ = {};
        return;
    }
    if (plain_) {
        // Still one colour when no pixel is new or the new ones take the same colour.
        if (f == colour_ || (width <= width_ && height <= height_)) {
            width_ = width, height_ = height;
            return;
        }
        pixels_.assign(count, f);
        for (int32_t y = 0; y < rows; ++y) std::fill_n(pixels_.begin() + std::ptrdiff_t(y) * width, columns, colour_);
        width_ = width, height_ = height;
        plain_ = false;
        return;
    }
    // A new vector is made when the old one is too small or would waste more than half: capacity
    // 100 for 40 pixels reallocates.
    if (count > pixels_.capacity() || count < pixels_.capacity() / 2) {
        std::vector<Colour> next(count, f);
        for (int32_t y = 0; y < rows; ++y)
            std::copy(row(y), row(y) + columns, next.begin() + std::ptrdiff_t(y) * width);
        pixels_ = std::move(next);
        width_ = width, height_ = height;
        return;
    }
    // The pixels the canvas holds already have room for the new size: the rows that stay move
    // within them, towards the front when the rows get narrower, towards the back otherwise.
    Colour* base = pixels_.data();
    auto moveRow = [&](int32_t y) {
        std::memmove(base + size_t(y) * size_t(width), base + size_t(y) * size_t(width_), size_t(columns) * sizeof(Colour));
    };
    // Narrower rows move to an address at or before their old one, so they go front to back before
    // the vector shrinks. Wider rows move back, so the vector grows first and they go back to
    // front; memmove allows the overlap within a row.
    if (width <= width_) {
        for (int32_t y = 0; y < rows; ++y) moveRow(y);
        pixels_.resize(count, f);
    } else {
        pixels_.resize(count, f);
        // base is read again after the resize.
        base = pixels_.data();
        for (int32_t y = rows - 1; y >= 0; --y) moveRow(y);
    }
    width_ = width, height_ = height;
    // Fills the new columns of the kept rows and every new row, since moved memory may still hold
    // old pixels.
    for (int32_t y = 0; y < height; ++y) std::fill(row(y) + (y < rows ? columns : 0), row(y) + width, f);
}

std::vector<uint8_t> bitmapBits(const Canvas& canvas, size_t maxBytes) {
    std::vector<uint8_t> out;
    out.reserve(std::min(maxBytes, canvas.pixels().size() * 4));
    for (Colour c : canvas.pixels()) {
        for (uint8_t b : {uint8_t(blueOf(c)), uint8_t(greenOf(c)), uint8_t(redOf(c)), uint8_t(0)}) {
            // The output stops mid-pixel at maxBytes: 6 gives pixel 0 and the first two bytes of
            // pixel 1.
            if (out.size() >= maxBytes) return out;
            out.push_back(b);
        }
    }
    return out;
}

Canvas canvasFromBitmapBits(std::span<const uint8_t> bytes) {
    // Six bytes give two pixels, with the missing bytes read as 0; no bytes give a 0 by 0 canvas.
    const size_t n = (bytes.size() + 3) / 4;
    Canvas c(int32_t(n), n ? 1 : 0);
    for (size_t i = 0; i < n; ++i) {
        auto at = [&](size_t k) { return k < bytes.size() ? bytes[k] : uint8_t(0); };
        // Each pixel takes its blue, green and red from the field's first three bytes; the fourth
        // byte is dropped.
        c.setPixel(int32_t(i), 0, rgb(at(4 * i + 2), at(4 * i + 1), at(4 * i)));
    }
    return c;
}

}  // namespace qv::gfx
