#include "platform/forms/picture.h"

#include <map>
#include <mutex>
#include <span>

#include "platform/base/files.h"
#include "platform/forms/form.h"
#include "platform/gfx/picture.h"

namespace qv::forms {
namespace {

// Design pictures decoded once: every form loaded from a design gets pictures of its own, copied
// from the one decoded from the file's bytes, which are read again each time so a changed file
// is decoded anew.
struct Decoded {
    std::string bytes;
    gfx::PicturePtr picture;
};

struct DecodedPictures {
    std::mutex lock;
    std::map<std::string, Decoded, std::less<>> byPath;
};

DecodedPictures& decodedPictures() {
    static DecodedPictures cache;
    return cache;
}

PictureRef readPicture(const std::string& path) {
    std::optional<std::string> bytes = base::readFile(path);
    if (!bytes) return nullptr;
    DecodedPictures& cache = decodedPictures();
    std::lock_guard guard(cache.lock);
    auto it = cache.byPath.find(path);
    if (it == cache.byPath.end() || it->second.bytes != *bytes) {
        const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
        gfx::PicturePtr decoded = gfx::loadPictureFromMemory(data);
        if (decoded == nullptr) return nullptr;
        it = cache.byPath.insert_or_assign(path, Decoded{std::move(*bytes), std::move(decoded)}).first;
    }
    return gfx::Picture::copyOf(*it->second.picture);
}

}  // namespace

PictureRef loadDesignPicture(const DesignValue& v) {
    const std::string name = v.asText();
    if (name.empty()) return nullptr;
    PictureRef p = readPicture(base::joinPath(designFolder(), name));
    if (p == nullptr) throw DesignError(v.line, "cannot read the picture " + name);
    return p;
}

}  // namespace qv::forms
