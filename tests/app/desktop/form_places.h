#pragma once
// Where the program's own form designs put a form's controls and a popup menu's entries, in
// pixels from the top left of the form's window (or of the popup's), so that a test can point
// at them in a window it found on the screen.
#include <string>
#include <vector>

#include "platform/forms/design.h"
#include "platform/gfx/geometry.h"

namespace qv::app::testing {

class FormPlaces {
public:
    // designFolder: the program's Forms folder; form: the design's name ("frmAlert").
    FormPlaces(const std::string& designFolder, const std::string& form);

    // The form's own size.
    int width() const;
    int height() const;
    // A control's rectangle within the form, through its containers. A control without a size
    // of its own (a picture button) takes its picture's.
    gfx::Rect control(const std::string& name) const;
    // The values a control's list holds, in order (a combo box's List).
    std::vector<std::string> list(const std::string& name) const;
    // The rows of a popup menu's entries, from the popup's top, as its window lays out the
    // entries that show: the entry's first row and the one after its last.
    struct Rows {
        int top = 0, bottom = 0;
    };
    Rows menuEntry(const std::string& popup, const std::string& entry) const;

private:
    const forms::DesignEntry& entry(const std::string& name) const;

    std::string folder_;
    forms::Design design_;
};

}  // namespace qv::app::testing
