/*
 * Makes reference-counted bitmaps and icons from canvases or file bytes. It keeps a process-wide
 * table from handle to picture, so a handle can be turned back into its picture while that picture
 * lives. The constructor draws a fresh handle under the registry lock, the factories then enrol
 * the new shared pointer, and the destructor erases the entry. The table holds weak pointers, so
 * it never keeps a picture alive. Loaders tell formats apart by content and fall back to the ICO
 * decoder.
 */
#include "platform/gfx/picture.h"

#include <cmath>
#include <mutex>
#include <unordered_map>

#include "platform/base/files.h"
#include "platform/gfx/dib_reader.h"
#include "platform/gfx/png_io.h"

namespace qv::gfx {
namespace {

// Live pictures by handle. Handles count up and are not reused while the program runs.
struct Registry {
    std::mutex lock;
    uint32_t next = 0;
    std::unordered_map<uint32_t, std::weak_ptr<const Picture>> live;
};
// Never destroyed, so pictures held in static objects can still leave it at exit.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

uint32_t newHandle() {
    Registry& r = registry();
    std::lock_guard g(r.lock);
    // The counter is unsigned, so after its largest value it wraps to 0. The loop then skips 0 and
    // any number still held by a live picture.
    do ++r.next;
    while (r.next == 0 || r.live.count(r.next));
    return r.next;
}

PicturePtr enrol(std::shared_ptr<Picture> p) {
    Registry& r = registry();
    std::lock_guard g(r.lock);
    // The handle was taken in the constructor, but the entry appears only now. So a picture can be
    // found only after its factory has returned it.
    r.live[p->handle()] = p;
    return p;
}

std::span<const uint8_t> asBytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

}  // namespace

Picture::Picture(PictureType type, std::shared_ptr<const Canvas> image, std::shared_ptr<const Canvas> mask)
    : type_(type), image_(std::move(image)), mask_(std::move(mask)), handle_(newHandle()) {
    // Shared from now on, so each takes its pixels here rather than at some later read.
    image_->pixels();
    if (mask_) mask_->pixels();
}

Picture::~Picture() {
    Registry& r = registry();
    std::lock_guard g(r.lock);
    r.live.erase(handle_);
}

PicturePtr Picture::bitmap(Canvas image) {
    return enrol(std::shared_ptr<Picture>(
        new Picture(PictureType::Bitmap, std::make_shared<const Canvas>(std::move(image)), nullptr)));
}

PicturePtr Picture::icon(Canvas colour, Canvas mask) {
    // The new mask starts all black (opaque) at the colour image's size. Only white pixels of the
    // given mask turn it white, and they blacken the colour pixel beneath.
    Canvas m(colour.width(), colour.height(), 0);
    for (int32_t y = 0; y < colour.height(); ++y)
        for (int32_t x = 0; x < colour.width(); ++x)
            if (mask.pixel(x, y) == 0xFFFFFF) {
                m.setPixel(x, y, 0xFFFFFF);
                colour.setPixel(x, y, 0);
            }
    return enrol(std::shared_ptr<Picture>(new Picture(PictureType::Icon, std::make_shared<const Canvas>(std::move(colour)),
                                                      std::make_shared<const Canvas>(std::move(m)))));
}

PicturePtr Picture::copyOf(const Picture& p) {
    // Shares the same canvases but gets a new handle.
    return enrol(std::shared_ptr<Picture>(new Picture(p.type_, p.image_, p.mask_)));
}

// 2540 hundredths of a millimetre per 96 pixels. For example, 32 pixels give 846.67, rounded to
// 847.
int32_t Picture::widthHimetric() const { return int32_t(std::lround(width() * 2540.0 / 96.0)); }
int32_t Picture::heightHimetric() const { return int32_t(std::lround(height() * 2540.0 / 96.0)); }

PicturePtr findPicture(uint32_t handle) {
    // Handle 0 is never issued, so it is answered without taking the lock.
    if (handle == 0) return nullptr;
    Registry& r = registry();
    std::lock_guard g(r.lock);
    auto it = r.live.find(handle);
    // lock() gives nullptr for a picture whose last owner has gone but whose destructor has not
    // yet erased the entry.
    return it == r.live.end() ? nullptr : it->second.lock();
}

PicturePtr loadPictureFromMemory(std::span<const uint8_t> bytes, int32_t preferredIconSize) {
    // The checks run in order: a BMP is recognised by its leading "BM", then a PNG, and anything
    // else is tried as an ICO. If that decode also fails, the result is nullptr.
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        auto img = decodeBmp(bytes);
        return img ? Picture::bitmap(colourOf(*img)) : nullptr;
    }
    if (looksLikePng(bytes)) {
        auto img = decodePng(bytes);
        return img ? Picture::bitmap(colourOf(*img)) : nullptr;
    }
    auto ico = decodeIco(bytes, preferredIconSize);
    return ico ? Picture::icon(std::move(ico->colour), std::move(ico->mask)) : nullptr;
}

PicturePtr loadPicture(std::string_view path, int32_t preferredIconSize) {
    const auto data = base::readFile(path);
    return data ? loadPictureFromMemory(asBytes(*data), preferredIconSize) : nullptr;
}

PicturePtr loadIcon(std::string_view path, int32_t preferredIconSize) {
    const auto data = base::readFile(path);
    if (!data) return nullptr;
    const auto bytes = asBytes(*data);
    // A PNG is decoded here, not through loadPictureFromMemory, so that its alpha can become the
    // mask.
    if (looksLikePng(bytes)) {
        auto img = decodePng(bytes);
        return img ? Picture::icon(colourOf(*img), maskFromAlpha(*img)) : nullptr;
    }
    PicturePtr p = loadPictureFromMemory(bytes, preferredIconSize);
    if (!p || p->type() == PictureType::Icon) return p;
    // A bitmap becomes an icon with an all-black, fully opaque mask.
    return Picture::icon(p->image(), Canvas(p->width(), p->height(), 0));
}

}  // namespace qv::gfx
