/*
 * Reads a form's design file once, at construction, and answers in pixels where its controls and
 * its popup menus' entries sit. A control's rectangle comes from the design's twip values. A
 * control with neither width nor height takes its picture's PNG size, and each Container's offset
 * is added by looking up the container by name. Menu rows are not computed here: the design's
 * menus are built on a throwaway Form, and the program's own menu layout code reports where each
 * shown entry starts.
 */
#include "tests/app/desktop/form_places.h"

#include <memory>
#include <stdexcept>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/forms/form.h"
#include "platform/forms/intrinsic/menu.h"
#include "platform/forms/intrinsic/menu_paint.h"
#include "platform/forms/types.h"

namespace qv::app::testing {

namespace {

// A missing key counts as 0, so a control without Left sits at the form's edge and one without
// Width or Height has no size.
int pixels(const forms::DesignEntry& e, const char* key) {
    const forms::DesignValue* v = e.find(key);
    return v ? forms::twipsToPixels(v->asLong()) : 0;
}

// A PNG's width and height from its header.
gfx::Point pngSize(const std::string& path) {
    const std::string bytes = base::readFile(path).value_or("");
    // In the PNG format the IHDR width is the big-endian word at byte 16 and the height the one at
    // byte 20. A shorter or unreadable file gives a 0 by 0 size.
    if (bytes.size() < 24) return {0, 0};
    auto be32 = [&](std::size_t at) {
        return int(uint8_t(bytes[at])) << 24 | int(uint8_t(bytes[at + 1])) << 16 | int(uint8_t(bytes[at + 2])) << 8 |
               int(uint8_t(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
}

}  // namespace

FormPlaces::FormPlaces(const std::string& designFolder, const std::string& form)
    : folder_(designFolder), design_(forms::loadDesign(designFolder + "/" + form + ".qvf")) {}

int FormPlaces::width() const { return pixels(design_.form, "Width"); }
int FormPlaces::height() const { return pixels(design_.form, "Height"); }

const forms::DesignEntry& FormPlaces::entry(const std::string& name) const {
    for (const forms::DesignEntry& e : design_.controls)
        if (base::equalsNoCase(e.name, name)) return e;
    // Names match without regard to case. An unknown name throws instead of giving a default
    // rectangle.
    throw std::runtime_error("no control " + name + " in the design of " + design_.form.name);
}

gfx::Rect FormPlaces::control(const std::string& name) const {
    const forms::DesignEntry& e = entry(name);
    int left = pixels(e, "Left"), top = pixels(e, "Top");
    int w = pixels(e, "Width"), h = pixels(e, "Height");
    // The picture's size is used only when both dimensions are 0; a single nonzero one keeps the
    // design's values.
    if (w == 0 && h == 0) {
        if (const forms::DesignValue* picture = e.find("Picture")) {
            const gfx::Point size = pngSize(folder_ + "/" + picture->asText());
            w = size.x;
            h = size.y;
        }
    }
    if (const forms::DesignValue* container = e.find("Container")) {
        // The container's rectangle already includes its own containers, so nesting adds up. For
        // example, a button at 10 in a frame at 100 lands at 110.
        const gfx::Rect outer = control(container->asText());
        left += outer.left;
        top += outer.top;
    }
    return {left, top, left + w, top + h};
}

std::vector<std::string> FormPlaces::list(const std::string& name) const {
    std::vector<std::string> out;
    // Each List property is one value, kept in design order; a control without any gives an empty
    // vector.
    for (const forms::DesignProperty& p : entry(name).properties)
        if (base::equalsNoCase(p.key, "List")) out.push_back(p.value.asText());
    return out;
}

FormPlaces::Rows FormPlaces::menuEntry(const std::string& popup, const std::string& entryName) const {
    // The form's menus as the design makes them, laid out by the popup's own code.
    forms::Form probe(design_.form.name);
    std::vector<std::unique_ptr<forms::Menu>> menus;
    for (const forms::DesignEntry& e : design_.controls) {
        if (e.kind != "Menu") continue;
        menus.push_back(std::make_unique<forms::Menu>(probe, e.name));
        for (const forms::DesignProperty& p : e.properties) menus.back()->applyDesign(p.key, p.value);
    }
    auto* menu = dynamic_cast<forms::Menu*>(probe.findControl(popup));
    auto* wanted = dynamic_cast<forms::Menu*>(probe.findControl(entryName));
    if (!menu || !wanted) throw std::runtime_error("no menu " + popup + " with " + entryName);
    // Only entries that show are counted, so a hidden entry ahead of the wanted one does not shift
    // its rows.
    const std::vector<forms::Menu*> shown = forms::shownEntries(*menu);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != wanted) continue;
        // menuEntryTop takes a 1-based index, and an entry's bottom is the next entry's top. For
        // example, the third shown entry (i 2) spans menuEntryTop(3) to menuEntryTop(4).
        const int n = int(i) + 1;
        return {forms::menuEntryTop(*menu, n), forms::menuEntryTop(*menu, n + 1)};
    }
    // The entry exists in the design but is not among those the popup shows.
    throw std::runtime_error(entryName + " does not show in " + popup);
}

}  // namespace qv::app::testing
