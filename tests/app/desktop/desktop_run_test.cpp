// The built program over this computer, inside a sandbox of the test's own namespaces, on the
// tests' X display with a system tray, answered by a person's clicks on its real windows: the
// rules it finds at rest are enforced, the alerts it opens hold their applications until their
// buttons are clicked, a filter list closes its connections, and however it ends it lets go of
// what it holds and leaves its three stores sealed.
#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/base/files.h"
#include "platform/host/linux/sandbox.h"
#include "tests/app/desktop/desktop.h"
#include "tests/app/desktop/loopback_apps.h"
#include "tests/app/desktop/sandboxed_program.h"
#include "tests/platform/present/x11/tray_host.h"

namespace qv::app {
namespace {

namespace fs = std::filesystem;
using testing::Desktop;
using testing::FormPlaces;
using testing::iniValue;
using testing::kStores;
using testing::Listener;
using testing::LoopbackApp;
using testing::SandboxedProgram;
using testing::waitUntil;
using namespace std::chrono_literals;

// From the start to the connection check: the splash alone takes ten seconds.
constexpr auto kStart = 60s;
// One step of a person's: the program's poll runs five times a second, but the machine may be
// busy with other tests.
constexpr auto kStep = 20s;
// A remote port the run's filter list holds, and a port the shipped guard store lists as
// dangerous; the sandbox's network is the test's own, so both are free.
constexpr uint16_t kFilteredPort = 47007;
constexpr uint16_t kDangerousPort = 5900;

constexpr const char* kAlertTitle = "Quarvelin Alert";
constexpr const char* kServiceAlertTitle = "Quarvelin Service Alert";
constexpr const char* kMainTitle = "Quarvelin";

std::string ownPath() { return fs::read_symlink("/proc/self/exe").string(); }

// The caller's process id in the scratch folder's name: inside, every sandbox's ids are alike.
std::string scratchPrefix() { return "qvdesk" + std::to_string(::getpid()) + "_"; }

// Runs body as the first process of a sandbox; its failures fail the test.
void inSandbox(const std::function<void()>& body) {
    const host::SandboxRun run = host::runInSandbox(
        [&] {
            body();
            return ::testing::Test::HasFailure() ? 1 : 0;
        },
        180);
    if (!run.ran) GTEST_SKIP() << "no namespaces for a sandbox: " << run.unavailable;
    EXPECT_EQ(run.exitCode, 0) << "the sandboxed part failed (its messages are above)";
}

// The program and the person at the display, inside one sandbox; the program's logs are shown
// when the run failed.
struct Session {
    explicit Session(const std::string& prefix)
        : program(prefix), desk((fs::path(QV_PROGRAM).parent_path() / "Forms").string()), alert(desk.designs(), "frmAlert"),
          serviceAlert(desk.designs(), "frmServiceAlert"), main(desk.designs(), "frmMain"),
          ports(desk.designs(), "frmport") {}
    ~Session() {
        if (!::testing::Test::HasFailure()) return;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(program.scratch().program() / "Logs", ec))
            std::printf("--- %s\n%s\n", e.path().filename().c_str(),
                        base::readFile(e.path().string()).value_or("").c_str());
    }
    std::string rule(const LoopbackApp& app) const {
        return iniValue(program.plainStore("Data/Firewall.qvl"), "RULES", app.path()).value_or("(none)");
    }

    SandboxedProgram program;
    Desktop desk;
    // The forms the person answers, as the program's designs lay them out.
    FormPlaces alert, serviceAlert, main, ports;
};

class DesktopRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    }

    // Starts the program and answers the question whether to go on without the internet (the
    // sandbox has no route out) with Yes.
    static void startPastTheConnectionCheck(Session& s) {
        ASSERT_TRUE(s.program.scratch().laidOut());
        ASSERT_TRUE(s.desk.ok());
        s.program.start();
        const Window box = s.desk.waitForMessageBox(kMainTitle, kStart);
        ASSERT_NE(box, 0u) << "no connection check; the program said: " << s.program.process().err();
        s.desk.answerMessageBox(box, 0, 2);
        ASSERT_TRUE(waitUntil([&] { return !s.desk.viewable(box); }, kStep));
    }

    // The application connects to the listener, and its alert shows while it is held still.
    static void connectAndWaitForItsAlert(Session& s, LoopbackApp& app, Listener& listener, int& serverEnd,
                                          Window& alert) {
        app.start("connect", listener.port());
        serverEnd = listener.accept(kStep);
        ASSERT_GE(serverEnd, 0);
        alert = s.desk.waitForForm(s.alert, kAlertTitle, kStep);
        ASSERT_NE(alert, 0u) << s.program.process().err();
        EXPECT_TRUE(waitUntil([&] { return app.stopped(); }, kStep)) << "state " << app.state();
    }

    // An alert's answer: the security action picked in its list, then one of its buttons.
    static void answerAlert(Session& s, Window alert, const char* action, const char* button) {
        ASSERT_TRUE(s.desk.pickFromCombo(alert, s.alert, "Combo", action)) << "the action list did not open";
        s.desk.clickControl(alert, s.alert, button);
    }

    // Right-clicks the tray icon and picks the menu's exit entry: the menu opens at the pointer
    // and, although the tray is at the bottom of the screen, whole on the screen.
    static void quitFromTheTrayMenu(Session& s, const present::x11::testing::TrayHost& tray) {
        Desktop& desk = s.desk;
        Window icon = 0;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (Window w : desk.childrenOf(Window(tray.tray())))
                    if (desk.viewable(w)) icon = w;
                return icon != 0;
            },
            kStep))
            << "no icon in the tray";
        const std::vector<Window> before = desk.shownWindows();
        const gfx::Rect iconAt = desk.rectOf(icon);
        const gfx::Point pointer{iconAt.left + int(iconAt.width()) / 2, iconAt.top + int(iconAt.height()) / 2};
        desk.screen().click(pointer.x, pointer.y, 3);
        const FormPlaces::Rows exits = s.main.menuEntry("mnuPop", "exits");
        const Window menu = desk.waitForWindow(
            [&](Window w) {
                return std::find(before.begin(), before.end(), w) == before.end() &&
                       desk.screen().overrideRedirect(w) && desk.rectOf(w).height() >= exits.bottom;
            },
            kStep);
        ASSERT_NE(menu, 0u) << "no tray menu";
        const gfx::Rect menuAt = desk.rectOf(menu);
        EXPECT_TRUE(menuAt.left == pointer.x || menuAt.right == pointer.x) << menuAt.left << " " << pointer.x;
        EXPECT_TRUE(menuAt.top == pointer.y || menuAt.bottom == pointer.y) << menuAt.top << " " << pointer.y;
        const gfx::Rect screen = desk.rectOf(desk.screen().root());
        ASSERT_LE(menuAt.top + exits.bottom, screen.bottom) << "the menu's last entry is off the screen";
        ASSERT_LE(menuAt.right, screen.right);
        desk.click(menu, {int(menuAt.width()) / 2, (exits.top + exits.bottom) / 2});
        const Window warning = desk.waitForMessageBox("Warning!", kStep);
        ASSERT_NE(warning, 0u) << "no question before quitting";
        desk.answerMessageBox(warning, 0, 2);
    }

    // The program's stores are there sealed only: no plain store, no temporary or set-aside file
    // of one, and each sealed one decrypts.
    static void expectOnlySealedStores(const SandboxedProgram& program) {
        const fs::path folder = program.scratch().program();
        for (const auto& store : kStores) {
            SCOPED_TRACE(store.sealed);
            EXPECT_TRUE(program.unsealed(store.sealed).has_value());
            const fs::path sealed = folder / store.sealed;
            const std::string stem = fs::path(store.plain).stem().string();
            for (const auto& e : fs::directory_iterator(sealed.parent_path())) {
                const std::string name = e.path().filename().string();
                if (name.rfind(stem, 0) == 0) {
                    EXPECT_EQ(e.path(), sealed) << name << " is left";
                }
            }
        }
    }
};

TEST_F(DesktopRun, RulesAlertsAndAFilterAnsweredByClicksThenQuitFromTheTrayMenu) {
    const std::string prefix = scratchPrefix();
    inSandbox([&] {
        Session s(prefix);
        const std::string guardAtRest = base::readFile(QV_SOURCE_DIR "/assets/Data/Guard.qvl").value_or("");
        const std::string dangerousPort = std::to_string(kDangerousPort);
        ASSERT_TRUE(iniValue(guardAtRest, "HACKERS", dangerousPort)) << "a dangerous port";
        Listener listener, filteredListener(kFilteredPort);
        ASSERT_TRUE(listener.listening() && filteredListener.listening());
        const fs::path apps = s.program.apps();
        LoopbackApp ended(apps, "ended"), blocked(apps, "blocked"), filtered(apps, "filtered"),
            allowed(apps, "allowed"), served(apps, "served");
        // This process holds the server ends: it is trusted, as are the applications whose
        // connections the filter and the guard store are about.
        s.program.sealRules({{ownPath(), "2"}, {ended.path(), "3"}, {filtered.path(), "2"}, {served.path(), "2"}});
        s.program.sealFilterOnRemotePort(kFilteredPort);
        present::x11::testing::TrayHost tray;
        ASSERT_TRUE(tray.running());
        startPastTheConnectionCheck(s);
        if (HasFatalFailure()) return;

        // Rule "3": the program ends the application at its connection.
        ended.start("connect", listener.port());
        const int endedEnd = listener.accept(kStep);
        ASSERT_GE(endedEnd, 0);
        EXPECT_TRUE(ended.waitKilled(kStep)) << "state " << ended.state();
        EXPECT_TRUE(waitUntil([&] { return testing::connectionClosed(endedEnd); }, kStep));

        // No rule: Block closes the connection, and the alert's closing stores the action
        // picked, Block ("1"), and lets the application go.
        int blockedEnd = -1;
        Window alert = 0;
        connectAndWaitForItsAlert(s, blocked, listener, blockedEnd, alert);
        if (HasFatalFailure()) return;
        answerAlert(s, alert, "Block", "isButton2");
        if (HasFatalFailure()) return;
        EXPECT_TRUE(waitUntil([&] { return testing::connectionClosed(blockedEnd); }, kStep));
        EXPECT_TRUE(waitUntil([&] { return s.rule(blocked) == "1"; }, kStep)) << s.rule(blocked);
        EXPECT_TRUE(waitUntil([&] { return blocked.state() == 'S'; }, kStep)) << "state " << blocked.state();

        // The main window comes up as the alert closes; its open-ports button opens the window
        // whose timer runs the filter pass, which closes a connection to the listed remote port.
        const Window main = s.desk.waitForForm(s.main, kMainTitle, kStep);
        ASSERT_NE(main, 0u);
        s.desk.clickControl(main, s.main, "PictureButton2");
        ASSERT_NE(s.desk.waitForForm(s.ports, "Open Ports", kStep), 0u);
        filtered.start("connect", kFilteredPort);
        const int filteredEnd = filteredListener.accept(kStep);
        ASSERT_GE(filteredEnd, 0);
        EXPECT_TRUE(waitUntil([&] { return testing::connectionClosed(filteredEnd); }, kStep));
        EXPECT_TRUE(filtered.waitForLine("closed", kStep));

        // Allow, with Trust picked: the application runs again and keeps its connection; without
        // "Do not ask me again" nothing is stored.
        int allowedEnd = -1;
        connectAndWaitForItsAlert(s, allowed, listener, allowedEnd, alert);
        if (HasFatalFailure()) return;
        answerAlert(s, alert, "Trust", "isButton1");
        if (HasFatalFailure()) return;
        EXPECT_TRUE(waitUntil([&] { return !s.desk.viewable(alert); }, kStep));
        EXPECT_TRUE(waitUntil([&] { return allowed.state() == 'S'; }, kStep)) << "state " << allowed.state();
        EXPECT_FALSE(testing::connectionClosed(allowedEnd));
        EXPECT_EQ(s.rule(allowed), "(none)");

        // A connection on a dangerous port opens the dangerous-port alert; Denied marks the
        // remote address BLOCKED in the guard store.
        served.start("serve", kDangerousPort);
        ASSERT_TRUE(served.waitForLine("connected", kStep));
        const Window serviceAlert = s.desk.waitForForm(s.serviceAlert, kServiceAlertTitle, kStep);
        ASSERT_NE(serviceAlert, 0u);
        s.desk.clickControl(serviceAlert, s.serviceAlert, "isButton2");
        EXPECT_TRUE(waitUntil(
            [&] { return iniValue(s.program.plainStore("Data/Guard.qvl"), "NETWORKING", "127.0.0.1") == "BLOCKED"; },
            kStep));
        EXPECT_TRUE(waitUntil([&] { return !s.desk.viewable(serviceAlert); }, kStep));
        // Its marker went with the window: the connection ends before a later pass would ask
        // about it again.
        served.end();

        quitFromTheTrayMenu(s, tray);
        if (HasFatalFailure()) return;
        EXPECT_EQ(s.program.process().waitExit(kStep), 0) << s.program.process().err();

        EXPECT_EQ(allowed.state(), 'S');
        expectOnlySealedStores(s.program);
        const std::string rules = s.program.unsealed("Data/Firewall.exe").value_or("");
        EXPECT_EQ(iniValue(rules, "RULES", blocked.path()), "1");
        EXPECT_EQ(iniValue(rules, "RULES", ended.path()), "3");
        EXPECT_EQ(iniValue(rules, "RULES", ownPath()), "2");
        EXPECT_EQ(iniValue(rules, "RULES", allowed.path()), std::nullopt);
        const std::string guard = s.program.unsealed("Data/Guard.exe").value_or("");
        EXPECT_EQ(iniValue(guard, "NETWORKING", "127.0.0.1"), "BLOCKED");
        EXPECT_EQ(iniValue(guard, "HACKERS", dangerousPort), iniValue(guardAtRest, "HACKERS", dangerousPort));
        const std::string filter = s.program.unsealed("Conf/filter.exe").value_or("");
        EXPECT_EQ(iniValue(filter, "RemP", "RemP_1"), std::to_string(kFilteredPort));
    });
}

TEST_F(DesktopRun, SigtermWhileAnAlertHoldsAnApplicationLetsItGoAndSealsTheStores) {
    const std::string prefix = scratchPrefix();
    inSandbox([&] {
        Session s(prefix);
        Listener listener;
        ASSERT_TRUE(listener.listening());
        LoopbackApp held(s.program.apps(), "held");
        s.program.sealRules({{ownPath(), "2"}});
        startPastTheConnectionCheck(s);
        if (HasFatalFailure()) return;
        int heldEnd = -1;
        Window alert = 0;
        connectAndWaitForItsAlert(s, held, listener, heldEnd, alert);
        if (HasFatalFailure()) return;

        s.program.process().signal(SIGTERM);
        EXPECT_EQ(s.program.process().waitExit(kStep), 0) << s.program.process().err();
        EXPECT_TRUE(waitUntil([&] { return held.state() == 'S'; }, kStep)) << "state " << held.state();
        EXPECT_FALSE(testing::connectionClosed(heldEnd));
        expectOnlySealedStores(s.program);
        // Nobody answered: no rule for it, and the rules at rest are kept.
        const std::string rules = s.program.unsealed("Data/Firewall.exe").value_or("");
        EXPECT_EQ(iniValue(rules, "RULES", held.path()), std::nullopt);
        EXPECT_EQ(iniValue(rules, "RULES", ownPath()), "2");
    });
}

}  // namespace
}  // namespace qv::app
