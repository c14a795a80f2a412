// The program as a new user starts it, with no option but its folder, over the machine it ships
// with, on the tests' X display with a system tray: the shaped splash runs its ten seconds and
// gives way to the icon in the tray; the alerts about the machine's applications are answered;
// the icon's menu opens the main window on its Status page, and quitting from the menu leaves
// the stores sealed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gfx/png_io.h"
#include "platform/present/image_compare.h"
#include "tests/app/desktop/desktop_steps.h"

namespace qv::app {
namespace {

using testing::answerAlert;
using testing::expectOnlySealedStores;
using testing::iniValue;
using testing::kAlertTitle;
using testing::kMainTitle;
using testing::kStep;
using testing::Session;
using testing::TrayHost;
using testing::waitUntil;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The shipped machine's applications that connect without a rule, each asked about once.
const std::vector<std::string> kUnknownApplications = {
    R"(C:\Program Files\Lanternfish Browser\lantern.exe)",
    R"(C:\Program Files\Courier Pigeon Mail\pigeon.exe)",
    R"(C:\Program Files\Palaver Chat\palaver.exe)",
    R"(C:\Program Files\Tidepool Sync\tidesync.exe)",
};

gfx::Rect boundsOf(const std::vector<gfx::Rect>& rects) {
    gfx::Rect b = rects.front();
    for (const gfx::Rect& r : rects) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

gfx::Canvas cropped(const gfx::Canvas& picture, const gfx::Rect& r) {
    gfx::Canvas out(int(r.width()), int(r.height()));
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, picture.pixel(r.left + x, r.top + y));
    return out;
}

gfx::Canvas referencePart(const char* name, const gfx::Rect& r) {
    const auto picture = present::readPng(std::string(QV_FIXTURES) + "/main/" + name + ".png");
    return picture ? cropped(*picture, r) : gfx::Canvas();
}

// The main window shows its Status page: the rows of tabs at its top, where the page in front
// and the tabs of its own show, look as in the reference picture of that page (the other
// pages' rows differ).
void expectOnItsStatusPage(Session& s, Window main) {
    const gfx::Rect tabs = s.main.control("XTab1");
    const gfx::Rect rows{tabs.left, tabs.top - 4, tabs.right, tabs.top + 48};
    const gfx::Canvas status = referencePart("status_windows", rows);
    ASSERT_GT(status.width(), 0);
    ASSERT_FALSE(present::compareImages(referencePart("settings_windows", rows), status, 64).within(0.001))
        << "these rows do not tell the pages apart";
    const gfx::Rect at = s.desk.rectOf(main);
    const gfx::Rect onScreen{at.left + rows.left, at.top + rows.top, at.left + rows.right, at.top + rows.bottom};
    present::ImageDifference d;
    // The window paints soon after it maps.
    waitUntil(
        [&] {
            d = present::compareImages(s.desk.screen().screenshot(onScreen), status, 64);
            return d.within(0.001);
        },
        kStep);
    EXPECT_TRUE(d.within(0.001)) << d.differing << " of " << d.pixels << " pixels differ from the Status page's";
}

TEST(DesktopStart, TheSplashGivesWayToTheTrayIconWhoseMenuOpensTheStatusPageAndQuittingSealsTheStores) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Session s("qvstart");
    ASSERT_TRUE(s.program.scratch().laidOut());
    ASSERT_TRUE(s.desk.ok());
    TrayHost tray;
    ASSERT_TRUE(tray.running());
    const Clock::time_point started = Clock::now();
    s.program.start({});

    // The splash, shaped by its outline's rectangles (its corners are round), before anything
    // is in the tray.
    const Window splash = s.desk.waitForForm(s.splash, testing::kSplashTitle, kStep);
    ASSERT_NE(splash, 0u) << "no splash; the program said: " << s.program.process().err();
    const Clock::time_point seen = Clock::now();
    EXPECT_EQ(testing::dockedIcon(s.desk, tray, 0ms), 0u) << "an icon in the tray before the splash ended";
    const std::vector<gfx::Rect> outline = s.desk.screen().shapeRects(splash, ShapeBounding);
    ASSERT_FALSE(outline.empty());
    EXPECT_GT(outline.size(), 1u);
    EXPECT_EQ(boundsOf(outline), (gfx::Rect{7, 130, 304, 236}));

    // About ten seconds later (101 ticks of 101 ms) it is gone, and the program lives in the
    // tray. The splash showed after the start and before the test saw it.
    ASSERT_TRUE(waitUntil([&] { return !s.desk.viewable(splash); }, 60s));
    const Clock::time_point gone = Clock::now();
    EXPECT_GE(gone - started, 9500ms) << "the splash ended early";
    EXPECT_LE(gone - seen, 25s) << "the splash ran far beyond its ten seconds";
    ASSERT_NE(testing::dockedIcon(s.desk, tray, kStep), 0u) << "no icon docked in the tray";

    // The first passes ask about the applications without a rule, each in an alert of its own;
    // the person trusts each for good, the topmost first. Allow leaves the main window hidden.
    ASSERT_TRUE(waitUntil([&] { return s.desk.shownForms(s.alert, kAlertTitle).size() == kUnknownApplications.size(); },
                          kStep))
        << s.desk.shownForms(s.alert, kAlertTitle).size() << " alerts";
    for (std::size_t i = 0; i < kUnknownApplications.size(); ++i) {
        const Window alert = s.desk.shownForm(s.alert, kAlertTitle);
        ASSERT_NE(alert, 0u);
        answerAlert(s, alert, "Trust", "isButton1", true);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitUntil([&] { return !s.desk.viewable(alert); }, kStep));
    }
    EXPECT_TRUE(s.desk.shownForms(s.alert, kAlertTitle).empty()) << "an alert is left";
    for (const std::string& app : kUnknownApplications)
        EXPECT_TRUE(waitUntil([&] { return s.rule(app) == "2"; }, kStep)) << app << ": " << s.rule(app);
    ASSERT_EQ(s.desk.shownForm(s.main, kMainTitle), 0u) << "the main window shows before the tray was clicked";

    // A click on the icon: a new start checks "Show menu on tray", so the tray menu opens, and
    // its View Status entry shows the main window, on its Status page.
    Window menu = 0;
    testing::openTheTrayMenu(s, tray, 1, menu);
    if (HasFatalFailure()) return;
    testing::pickFromTheTrayMenu(s, menu, "mnuOpen");
    const Window main = s.desk.waitForForm(s.main, kMainTitle, kStep);
    ASSERT_NE(main, 0u) << "View Status showed no main window";
    expectOnItsStatusPage(s, main);

    testing::quitFromTheTrayMenu(s, tray);
    if (HasFatalFailure()) return;
    EXPECT_EQ(s.program.process().waitExit(kStep), 0) << s.program.process().err();
    expectOnlySealedStores(s.program);
    const std::string rules = s.program.unsealed("Data/Firewall.exe").value_or("");
    for (const std::string& app : kUnknownApplications) EXPECT_EQ(iniValue(rules, "RULES", app), "2") << app;
}

}  // namespace
}  // namespace qv::app
