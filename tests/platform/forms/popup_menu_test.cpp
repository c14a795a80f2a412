// A popup menu in its own window answered with the mouse while the caller waits in a nested
// run of the loop: the person's input arrives from timers of the loop itself.
#include "platform/forms/intrinsic/popup_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/intrinsic/menu_paint.h"
#include "platform/gui/messages.h"
#include "platform/gui/window_system.h"

namespace qv::forms {
namespace {

// Builds a popup menu of five entries on one form: Open, a separator, a disabled entry, Close, and
// More, which holds one entry of its own, Deep; Open, Close and Deep record their clicks. A test
// hands script a list of steps and then calls showPopupMenu, which waits in a nested run of the
// loop. A 10 ms timer runs one step per tick inside that loop, moving and pressing the mouse, and
// stops after the last. entry finds where an entry shows on the screen, and popupWindows lists the
// open popup windows by class name, so steps can read their places and pixels.
class PopupMenuTest : public ::testing::Test {
protected:
    PopupMenuTest() {
        // The order of this list makes the shown entries 1 to 5: Open, the separator, Disabled,
        // Close and More.
        for (Menu* m : {&open, &sep, &off, &quit, &more}) m->ParentMenu(&popup);
        deep.ParentMenu(&more);
        more.Caption("More");
        deep.Caption("Deep");
        deep.Click = [this] { clicked.push_back("deep"); };
        open.Caption("&Open");
        sep.Caption("-");
        off.Caption("Disabled");
        off.Enabled(false);
        quit.Caption("Close");
        open.Click = [this] { clicked.push_back("open"); };
        quit.Click = [this] { clicked.push_back("quit"); };
    }
    ~PopupMenuTest() override { setPopupHandler(nullptr); }

    // Steps of the person's input, one every 10 ms of the loop while the popup is open.
    void script(std::vector<std::function<void()>> steps) {
        steps_ = std::move(steps);
        ws_.setTimer(0, 0, 10, [this](gui::HWnd, std::uintptr_t id, std::int64_t) {
            if (next_ < steps_.size()) steps_[next_++]();
            if (next_ == steps_.size()) ws_.killTimer(0, id);
        });
    }
    // The screen point of a shown entry (1-based) of a popup opened at (100, 50).
    gui::Point entry(int n) const {
        // Scans rows 0 to 199 for the first whose entry number is n and returns a point 20 pixels
        // in and 3 below that row, offset by a popup placed at (100, 50); a default point when n
        // never shows.
        for (int y = 0; y < 200; ++y)
            if (menuEntryAt(popup, y) == n) return {120, 50 + y + 3};
        return {};
    }
    gui::HWnd popupWindow() const {
        const std::vector<gui::HWnd> open = popupWindows();
        // The list holds the newest window first, so back() is the popup itself even while a
        // submenu is open.
        return open.empty() ? 0 : open.back();
    }
    // The popup windows open, the first opened last.
    std::vector<gui::HWnd> popupWindows() const {
        std::vector<gui::HWnd> out;
        for (gui::HWnd h : ws_.topLevelWindows())
            if (ws_.className(h) == "QvPopupMenu") out.push_back(h);
        return out;
    }

    base::FakeClock clock_;
    base::ScopedClock useClock_{clock_};
    gui::WindowSystem ws_;
    gui::ScopedWindowSystem useWindows_{ws_};
    Form f{"frmMenus"};
    Menu popup{f, "mnuPop"}, open{f, "mnuOpen"}, sep{f, "mnuSep"}, off{f, "mnuOff"}, quit{f, "mnuQuit"};
    // Declared after f, which they are built with.
    Menu more{f, "mnuMore"}, deep{f, "mnuDeep"};  // a submenu of one entry
    std::vector<std::string> clicked;
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
};

TEST_F(PopupMenuTest, AReleaseOnAnEnabledEntryPicksItAndTheMenuGoes) {
    gui::HWnd shown = 0;
    gui::Rect place;
    bool topmost = false;
    gfx::Colour hot = 0;
    script({[&] {
                shown = popupWindow();
                topmost = ws_.isTopmost(shown);
                place = ws_.windowRect(shown);
                ws_.mouseMoveTo(entry(4));
            },
            [&] { hot = ws_.surface(popupWindow())->pixel(8, entry(4).y - 50); },
            [&] {
                ws_.mouseButtonDown(gui::MouseButton::Left);
                ws_.mouseButtonUp(gui::MouseButton::Left);
            }});
    // Entry 4 is Close, so the quit member comes back.
    EXPECT_EQ(showPopupMenu(popup, 100, 50), &quit);
    EXPECT_NE(shown, 0);
    EXPECT_TRUE(topmost);
    EXPECT_EQ(place.left, 100);
    EXPECT_EQ(place.top, 50);
    EXPECT_EQ(hot, gfx::sysColour(gfx::kColourHighlight)) << "the entry under the pointer is highlighted";
    // After the pick the popup's window is gone and no window holds the mouse capture.
    EXPECT_FALSE(ws_.isWindow(shown));
    EXPECT_EQ(ws_.capture(), 0);
}

TEST_F(PopupMenuTest, DisabledEntriesAndSeparatorsPickNothingAndAPressOutsideCloses) {
    auto click = [&](gui::Point p) {
        return [this, p] {
            ws_.mouseMoveTo(p);
            ws_.mouseButtonDown(gui::MouseButton::Left);
            ws_.mouseButtonUp(gui::MouseButton::Left);
        };
    };
    // Entry 3 is disabled and entry 2 a separator, so neither click closes the menu; (10, 10) lies
    // outside the popup at (100, 50), and the press there closes it without a pick.
    script({click(entry(3)), click(entry(2)), click({10, 10})});
    EXPECT_EQ(showPopupMenu(popup, 100, 50), nullptr);
    EXPECT_EQ(next_, 3u) << "open until the press outside";
    EXPECT_EQ(popupWindow(), 0);
}

TEST_F(PopupMenuTest, AnEntryWithEntriesOpensThemBesideItAndOneOfThemIsPicked) {
    gui::Rect parent, sub;
    std::size_t openOverOpen = 0;
    script({[&] { ws_.mouseMoveTo(entry(5)); },
            [&] {
                const std::vector<gui::HWnd> open = popupWindows();
                ASSERT_EQ(open.size(), 2u) << "the submenu opened";
                // The newest window comes first: index 0 is the submenu, 1 the popup.
                parent = ws_.windowRect(open[1]);
                sub = ws_.windowRect(open[0]);
                ws_.mouseMoveTo(entry(1));  // another entry of the popup closes the submenu
            },
            [&] {
                // Moving onto entry 1 closed the submenu, so one window remains.
                openOverOpen = popupWindows().size();
                ws_.mouseMoveTo(entry(5));
            },
            [&] {
                // A click on the entry that holds the submenu picks nothing.
                ws_.mouseButtonDown(gui::MouseButton::Left);
                ws_.mouseButtonUp(gui::MouseButton::Left);
            },
            [&] { ws_.mouseMoveTo({sub.left + 20, sub.top + 3 + 8}); },
            [&] {
                // The pointer sits 20 in and 3 + 8 down in the submenu, on its one entry, Deep.
                ws_.mouseButtonDown(gui::MouseButton::Left);
                ws_.mouseButtonUp(gui::MouseButton::Left);
            }});
    EXPECT_EQ(showPopupMenu(popup, 100, 50), &deep);
    EXPECT_EQ(next_, 6u);
    EXPECT_EQ(sub.left, parent.right - 3) << "beside its entry";
    // The submenu's window starts 3 pixels above its entry's top and overlaps 3 pixels of the
    // popup's right edge.
    EXPECT_EQ(sub.top, 50 + menuEntryTop(popup, 5) - 3) << "level with its entry";
    EXPECT_EQ(openOverOpen, 1u);
    EXPECT_TRUE(popupWindows().empty());
    EXPECT_EQ(ws_.capture(), 0);
}

// A popup opened near an edge of the screen stays on it: left of or above the point where the
// screen ends (a tray icon's menu opens at the bottom of the screen), and its submenu on the
// other side of it or moved up.
TEST_F(PopupMenuTest, NearTheScreensEdgesThePopupAndItsSubmenuOpenWhereTheyFit) {
    const gui::Rect screen{0, 0, 800, 600};
    ws_.setScreenArea(screen);
    struct Case {
        const char* where;
        gui::Point at;
        bool leftOfPoint, abovePoint;
    } cases[] = {
        {"room on both sides", {100, 50}, false, false},
        {"at the right edge", {790, 50}, true, false},
        {"at the bottom", {100, 595}, false, true},
        {"in the bottom right corner", {799, 599}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        gui::Rect place, sub;
        // Reset because each case scripts anew on the same fixture.
        next_ = 0;
        script({[&] {
                    place = ws_.windowRect(popupWindow());
                    ws_.mouseMoveTo({place.left + 20, place.top + menuEntryTop(popup, 5) + 3});
                },
                [&] {
                    // front() is the newest window, the submenu opened by hovering More.
                    sub = ws_.windowRect(popupWindows().front());
                    ws_.mouseMoveTo({0, 0});
                    ws_.mouseButtonDown(gui::MouseButton::Left);
                    ws_.mouseButtonUp(gui::MouseButton::Left);
                }});
        EXPECT_EQ(showPopupMenu(popup, c.at.x, c.at.y), nullptr);
        // The corner nearest the point sits on it: at (790, 50) the popup's right edge is 790 and
        // its top 50.
        EXPECT_EQ(c.leftOfPoint ? place.right : place.left, c.at.x);
        EXPECT_EQ(c.abovePoint ? place.bottom : place.top, c.at.y);
        EXPECT_NE(sub, place) << "the submenu opened";
        for (const gui::Rect& r : {place, sub}) {
            EXPECT_GE(r.left, screen.left);
            EXPECT_GE(r.top, screen.top);
            EXPECT_LE(r.right, screen.right);
            EXPECT_LE(r.bottom, screen.bottom);
        }
        if (c.leftOfPoint) {
            EXPECT_EQ(sub.right, place.left + 3) << "on the other side";
        } else {
            EXPECT_EQ(sub.left, place.right - 3);
        }
    }
}

TEST_F(PopupMenuTest, AsTheFormsPopupHandlerTheChosenEntryRunsItsClick) {
    setPopupHandler(showPopupMenu);
    // entry expects the popup at (100, 50), and PopupMenu is given no point, so the pointer is put
    // there before it opens.
    ws_.mouseMoveTo({100, 50});
    script({[&] {
        ws_.mouseMoveTo(entry(1));
        ws_.mouseButtonDown(gui::MouseButton::Left);
        ws_.mouseButtonUp(gui::MouseButton::Left);
    }});
    f.PopupMenu(popup);
    EXPECT_EQ(clicked, (std::vector<std::string>{"open"}));
}

}  // namespace
}  // namespace qv::forms
