// gtest before the X headers, whose Bool macro would stand for its own Bool().
#include <gtest/gtest.h>

#include "tests/app/desktop/desktop_steps.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/base/files.h"

namespace qv::app::testing {

namespace fs = std::filesystem;

// The designs come from the Forms folder beside the program binary. Each FormPlaces reads
// desk.designs(), so desk must be built first, which its place before them in Session ensures.
Session::Session(const std::string& prefix)
    : program(prefix), desk((fs::path(QV_PROGRAM).parent_path() / "Forms").string()),
      splash(desk.designs(), "splash"), alert(desk.designs(), "frmAlert"),
      serviceAlert(desk.designs(), "frmServiceAlert"), main(desk.designs(), "frmMain"),
      ports(desk.designs(), "frmport") {}

Session::~Session() {
    // Logs are printed only once the test has failed. A missing Logs folder sets ec and leaves the
    // loop empty.
    if (!::testing::Test::HasFailure()) return;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(program.scratch().program() / "Logs", ec))
        std::printf("--- %s\n%s\n", e.path().filename().c_str(),
                    base::readFile(e.path().string()).value_or("").c_str());
}

std::string Session::rule(const std::string& appPath) const {
    // Reads the plain Firewall.qvl while the program runs, so the answer follows its live state
    // rather than the sealed store checked after it exits.
    return iniValue(program.plainStore("Data/Firewall.qvl"), "RULES", appPath).value_or("(none)");
}

Window dockedIcon(const Desktop& desk, const TrayHost& tray, std::chrono::milliseconds within) {
    Window icon = 0;
    waitUntil(
        [&] {
            // The last viewable child of the tray is taken as the icon.
            for (Window w : desk.childrenOf(Window(tray.tray())))
                if (desk.viewable(w)) icon = w;
            return icon != 0;
        },
        within);
    return icon;
}

void openTheTrayMenu(Session& s, const TrayHost& tray, unsigned button, Window& menu) {
    Desktop& desk = s.desk;
    const Window icon = dockedIcon(desk, tray, kStep);
    ASSERT_NE(icon, 0u) << "no icon in the tray";
    // Windows already shown are excluded, so an older popup is not mistaken for the new menu.
    const std::vector<Window> before = desk.shownWindows();
    const gfx::Rect iconAt = desk.rectOf(icon);
    const gfx::Point pointer{iconAt.left + int(iconAt.width()) / 2, iconAt.top + int(iconAt.height()) / 2};
    desk.screen().click(pointer.x, pointer.y, button);
    // The exit entry's bottom serves twice: as the least height a full tray menu has, and to check
    // below that its last entry is on the screen.
    const FormPlaces::Rows last = s.main.menuEntry("mnuPop", "exits");
    menu = desk.waitForWindow(
        [&](Window w) {
            return std::find(before.begin(), before.end(), w) == before.end() &&
                   desk.screen().overrideRedirect(w) && desk.rectOf(w).height() >= last.bottom;
        },
        kStep);
    ASSERT_NE(menu, 0u) << "no tray menu";
    const gfx::Rect menuAt = desk.rectOf(menu);
    // A corner of the menu sits at the pointer: the menu opens to its right or left, and below or
    // above it.
    EXPECT_TRUE(menuAt.left == pointer.x || menuAt.right == pointer.x) << menuAt.left << " " << pointer.x;
    EXPECT_TRUE(menuAt.top == pointer.y || menuAt.bottom == pointer.y) << menuAt.top << " " << pointer.y;
    const gfx::Rect screen = desk.rectOf(desk.screen().root());
    // With the tray at the bottom, this holds only if the menu opened upwards or was moved to fit.
    ASSERT_LE(menuAt.top + last.bottom, screen.bottom) << "the menu's last entry is off the screen";
    ASSERT_LE(menuAt.right, screen.right);
}

void pickFromTheTrayMenu(Session& s, Window menu, const std::string& entry) {
    const FormPlaces::Rows rows = s.main.menuEntry("mnuPop", entry);
    // Clicks the menu's horizontal middle at the middle of the entry's rows; for example, rows 40
    // to 60 give y 50.
    s.desk.click(menu, {int(s.desk.rectOf(menu).width()) / 2, (rows.top + rows.bottom) / 2});
}

void quitFromTheTrayMenu(Session& s, const TrayHost& tray) {
    Window menu = 0;
    openTheTrayMenu(s, tray, 3, menu);
    // A failed assertion inside openTheTrayMenu only returns from that function, so this check
    // keeps the code from picking from a menu that was never found.
    if (::testing::Test::HasFatalFailure()) return;
    pickFromTheTrayMenu(s, menu, "exits");
    const Window warning = s.desk.waitForMessageBox("Warning!", kStep);
    ASSERT_NE(warning, 0u) << "no question before quitting";
    s.desk.answerMessageBox(warning, 0, 2);
}

void answerAlert(Session& s, Window alert, const char* action, const char* button, bool forGood) {
    ASSERT_TRUE(s.desk.pickFromCombo(alert, s.alert, "Combo", action))
        << "the action list did not open; " << s.desk.describeShownWindows();
    // "Do not ask me again" must be checked before the button is clicked, since the button ends
    // the answer.
    if (forGood) s.desk.clickControl(alert, s.alert, "Check1");
    s.desk.clickControl(alert, s.alert, button);
}

void expectOnlySealedStores(const DesktopProgram& program) {
    const fs::path folder = program.scratch().program();
    // For each store, the sealed file must decrypt, and every file in its folder whose name starts
    // with the plain store's stem must be the sealed file itself.
    for (const auto& store : kStores) {
        SCOPED_TRACE(store.sealed);
        EXPECT_TRUE(program.unsealed(store.sealed).has_value());
        const fs::path sealed = folder / store.sealed;
        const std::string stem = fs::path(store.plain).stem().string();
        for (const auto& e : fs::directory_iterator(sealed.parent_path())) {
            const std::string name = e.path().filename().string();
            // For example, with plain Data/Firewall.qvl sealed as Data/Firewall.exe, a
            // Firewall.qvl or Firewall.tmp left beside it fails.
            if (name.rfind(stem, 0) == 0) {
                EXPECT_EQ(e.path(), sealed) << name << " is left";
            }
        }
    }
}

}  // namespace qv::app::testing
