#include "tests/app/desktop/desktop.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "platform/forms/msgbox_layout.h"

namespace qv::app::testing {

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds within) {
    const auto until = std::chrono::steady_clock::now() + within;
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(10ms);
    }
}

namespace {

// How long the program may take to answer a click on a busy machine.
constexpr auto kWithin = 20s;
constexpr int kComboTries = 4;

// The program's windows come and go while the test looks at them: a window gone between the
// listing and the question about it is an answer ("not shown"), not a failure.
int passOverGoneWindows(::Display*, XErrorEvent* e) {
    if (e->error_code == BadWindow || e->error_code == BadDrawable || e->error_code == BadMatch) return 0;
    char text[256];
    XGetErrorText(e->display, e->error_code, text, sizeof text);
    std::fprintf(stderr, "X error on the test's connection: %s\n", text);
    return 0;
}

}  // namespace

Desktop::Desktop(std::string designFolder) : designs_(std::move(designFolder)) {
    XSetErrorHandler(passOverGoneWindows);
}

std::vector<Window> Desktop::childrenOf(Window w) const {
    Window rootReturn = 0, parent = 0, *kids = nullptr;
    unsigned n = 0;
    std::vector<Window> out;
    if (!XQueryTree(screen_.display(), w, &rootReturn, &parent, &kids, &n)) return out;
    out.assign(kids, kids + n);
    if (kids) XFree(kids);
    return out;
}

std::vector<Window> Desktop::shownWindows() const {
    std::vector<Window> out;
    for (Window w : childrenOf(screen_.root()))
        if (screen_.viewable(w)) out.push_back(w);
    return out;
}

std::string Desktop::describeShownWindows() const {
    std::string out = "shown windows, bottom first:\n";
    for (Window w : shownWindows()) {
        const gfx::Rect r = screen_.rectOf(w);
        out += "  \"" + screen_.utf8Property(w, "_NET_WM_NAME") + "\" at " + std::to_string(r.left) + "," +
               std::to_string(r.top) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height()) +
               (screen_.overrideRedirect(w) ? " (override-redirect)" : "") + "\n";
    }
    return out;
}

std::vector<Window> Desktop::shownForms(const FormPlaces& form, const std::string& title) const {
    std::vector<Window> out;
    for (Window w : shownWindows()) {
        if (screen_.utf8Property(w, "_NET_WM_NAME") != title) continue;
        const gfx::Rect r = screen_.rectOf(w);
        if (r.width() == form.width() && r.height() == form.height()) out.push_back(w);
    }
    return out;
}

Window Desktop::shownForm(const FormPlaces& form, const std::string& title) const {
    const std::vector<Window> shown = shownForms(form, title);
    return shown.empty() ? 0 : shown.back();
}

Window Desktop::shownMessageBox(const std::string& title) const {
    for (Window w : shownWindows()) {
        if (screen_.utf8Property(w, "_NET_WM_NAME") != title) continue;
        // _MOTIF_WM_HINTS: flags, functions, decorations...
        const std::vector<long> hints = screen_.longsProperty(w, "_MOTIF_WM_HINTS");
        if (hints.size() >= 3 && hints[2] != 0) return w;
    }
    return 0;
}

Window Desktop::waitForForm(const FormPlaces& form, const std::string& title, std::chrono::milliseconds within) const {
    Window found = 0;
    waitUntil([&] { return (found = shownForm(form, title)) != 0; }, within);
    return found;
}

Window Desktop::waitForMessageBox(const std::string& title, std::chrono::milliseconds within) const {
    Window found = 0;
    waitUntil([&] { return (found = shownMessageBox(title)) != 0; }, within);
    return found;
}

Window Desktop::waitForWindow(const std::function<bool(Window)>& which, std::chrono::milliseconds within) const {
    Window found = 0;
    waitUntil(
        [&] {
            for (Window w : shownWindows())
                if (which(w)) return (found = w) != 0;
            return false;
        },
        within);
    return found;
}

void Desktop::click(Window w, gfx::Point p, unsigned button) const {
    const gfx::Rect r = screen_.rectOf(w);
    screen_.click(r.left + p.x, r.top + p.y, button);
}

void Desktop::clickControl(Window w, const FormPlaces& form, const std::string& control) const {
    const gfx::Rect c = form.control(control);
    click(w, {c.left + int(c.width()) / 2, c.top + int(c.height()) / 2});
}

void Desktop::answerMessageBox(Window box, int index, int count) const {
    const gfx::Rect r = screen_.rectOf(box);
    const gfx::Rect b = forms::msgbox_layout::buttonRect(int(r.width()), int(r.height()), index, count);
    click(box, {b.left + int(b.width()) / 2, b.top + int(b.height()) / 2});
}

bool Desktop::pickFromCombo(Window w, const FormPlaces& form, const std::string& combo, const std::string& item) const {
    const std::vector<std::string> items = form.list(combo);
    const auto at = std::find(items.begin(), items.end(), item);
    if (at == items.end()) return false;
    const std::vector<Window> before = shownWindows();
    // A combo box's height follows its font, so the design gives none: a few pixels below its
    // top are inside it.
    const gfx::Rect box = form.control(combo);
    // The list's own window, as wide as the box and lined up with it. A person whose click
    // brought nothing clicks again: a few tries, the same time in all.
    Window list = 0;
    for (int attempt = 0; attempt < kComboTries && list == 0; ++attempt) {
        click(w, {box.left + int(box.width()) / 2, box.top + 4});
        const gfx::Rect formAt = screen_.rectOf(w);
        list = waitForWindow(
            [&](Window x) {
                const gfx::Rect r = screen_.rectOf(x);
                return std::find(before.begin(), before.end(), x) == before.end() &&
                       r.left == formAt.left + box.left && r.width() == box.width();
            },
            kWithin / kComboTries);
    }
    if (list == 0) return false;
    // The list shows every item (a few), one row each, inside a thin frame.
    const gfx::Rect r = screen_.rectOf(list);
    const int row = int(at - items.begin());
    const int rowHeight = int(r.height()) / int(items.size());
    screen_.click(r.left + int(r.width()) / 2, r.top + row * rowHeight + rowHeight / 2);
    return waitUntil([&] { return !viewable(list); }, kWithin);
}

}  // namespace qv::app::testing
