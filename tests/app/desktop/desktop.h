#pragma once
// A person at the X display the program shows on: finds the program's windows from the X tree
// (titles, sizes, what they ask of a window manager) and clicks their controls through XTEST at
// the places the program's form designs give them. Every wait polls the screen until a deadline.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/desktop/form_places.h"
#include "tests/platform/present/x11/test_display.h"

namespace qv::app::testing {

using namespace std::chrono_literals;

// Polls until the condition holds; false when the time runs out first.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds within);

class Desktop {
public:
    explicit Desktop(std::string designFolder);
    bool ok() const { return screen_.ok(); }
    present::x11::testing::TestDisplay& screen() { return screen_; }
    const std::string& designs() const { return designs_; }

    // The viewable top-level windows.
    std::vector<Window> shownWindows() const;
    // Those windows from the bottom of the stack up, one line each (title, place, size), for a
    // failure's message.
    std::string describeShownWindows() const;
    std::vector<Window> childrenOf(Window w) const;
    // The shown windows of the form the design describes, by its title and its size, from the
    // bottom of the stack up; shownForm gives the topmost of them, 0 for none.
    std::vector<Window> shownForms(const FormPlaces& form, const std::string& title) const;
    Window shownForm(const FormPlaces& form, const std::string& title) const;
    // The shown message box with that title: a framed window (it asks for decorations).
    Window shownMessageBox(const std::string& title) const;
    // Waits for one of those; 0 when none shows in time.
    Window waitForForm(const FormPlaces& form, const std::string& title, std::chrono::milliseconds within) const;
    Window waitForMessageBox(const std::string& title, std::chrono::milliseconds within) const;
    // The first shown window that `which` takes, within the time; 0 for none.
    Window waitForWindow(const std::function<bool(Window)>& which, std::chrono::milliseconds within) const;

    // A click (button 1 left, 3 right) at a point of a window.
    void click(Window w, gfx::Point inWindow, unsigned button = 1) const;
    // A click at the middle of a control of the form shown in w.
    void clickControl(Window w, const FormPlaces& form, const std::string& control) const;
    // Answers the message box with button `index` (from 0) of its `count`.
    void answerMessageBox(Window box, int index, int count) const;
    // Picks an item of a drop-down combo box of the form shown in w: the press opens its list in
    // a window of its own below it, and a click on the item's row picks it. False when the list
    // does not open.
    bool pickFromCombo(Window w, const FormPlaces& form, const std::string& combo, const std::string& item) const;

    gfx::Rect rectOf(Window w) const { return screen_.rectOf(w); }
    bool viewable(Window w) const { return w != 0 && screen_.viewable(w); }

private:
    present::x11::testing::TestDisplay screen_;
    std::string designs_;
};

}  // namespace qv::app::testing
