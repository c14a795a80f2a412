// The built program over this computer, inside a sandbox of the test's own namespaces, on the
// tests' X display with a system tray, answered by a person's clicks on its real windows: the
// rules it finds at rest are enforced, the alerts it opens hold their applications until their
// buttons are clicked, a filter list closes its connections, and however it ends it lets go of
// what it holds and leaves its three stores sealed.
#include <signal.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "platform/base/files.h"
#include "platform/host/linux/sandbox.h"
#include "tests/app/desktop/desktop_steps.h"
#include "tests/app/desktop/loopback_apps.h"

namespace qv::app {
namespace {

namespace fs = std::filesystem;
using testing::answerAlert;
using testing::expectOnlySealedStores;
using testing::iniValue;
using testing::kAlertTitle;
using testing::kMainTitle;
using testing::kServiceAlertTitle;
using testing::kStep;
using testing::Listener;
using testing::LoopbackApp;
using testing::Session;
using testing::TrayHost;
using testing::waitUntil;
using namespace std::chrono_literals;

// From the start to the connection check: the splash alone takes ten seconds.
constexpr auto kStart = 60s;
// A remote port the run's filter list holds, and a port the shipped guard store lists as
// dangerous; the sandbox's network is the test's own, so both are free.
constexpr uint16_t kFilteredPort = 47007;
constexpr uint16_t kDangerousPort = 5900;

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

// How the person ends the run.
enum class Ending {
    // Close from the tray menu, and Yes to the question.
    QuitFromTheTrayMenu,
    // SIGTERM, while an alert holds an application that nobody answered.
    SigtermWhileAnAlertHoldsAnApplication,
};

const char* nameOf(Ending e) {
    return e == Ending::QuitFromTheTrayMenu ? "QuitFromTheTrayMenu" : "SigtermWhileAnAlertHoldsAnApplication";
}
void PrintTo(Ending e, std::ostream* out) { *out << nameOf(e); }

class DesktopRun : public ::testing::TestWithParam<Ending> {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    }

    // Starts the program and answers the question whether to go on without the internet (the
    // sandbox has no route out) with Yes.
    static void startPastTheConnectionCheck(Session& s) {
        ASSERT_TRUE(s.program.scratch().laidOut());
        ASSERT_TRUE(s.desk.ok());
        s.program.start({"--host=linux"});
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
        ASSERT_NE(alert, 0u) << s.desk.describeShownWindows() << s.program.process().err();
        EXPECT_TRUE(waitUntil([&] { return app.stopped(); }, kStep)) << "state " << app.state();
    }
};

// One script, ended either way: the rules found at rest are enforced, the alerts answered by
// clicks, a filter closes its connection; then the end lets go of what the program holds and
// seals the stores with the rules the script set.
TEST_P(DesktopRun, RulesAlertsAndAFilterAnsweredByClicksThen) {
    const Ending ending = GetParam();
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
            allowed(apps, "allowed"), served(apps, "served"), held(apps, "held");
        // This process holds the server ends: it is trusted, as are the applications whose
        // connections the filter and the guard store are about.
        s.program.sealRules({{ownPath(), "2"}, {ended.path(), "3"}, {filtered.path(), "2"}, {served.path(), "2"}});
        s.program.sealFilterOnRemotePort(kFilteredPort);
        TrayHost tray;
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
        EXPECT_TRUE(waitUntil([&] { return s.rule(blocked.path()) == "1"; }, kStep)) << s.rule(blocked.path());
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
        EXPECT_EQ(s.rule(allowed.path()), "(none)");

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

        int heldEnd = -1;
        if (ending == Ending::QuitFromTheTrayMenu) {
            quitFromTheTrayMenu(s, tray);
            if (HasFatalFailure()) return;
        } else {
            connectAndWaitForItsAlert(s, held, listener, heldEnd, alert);
            if (HasFatalFailure()) return;
            s.program.process().signal(SIGTERM);
        }
        EXPECT_EQ(s.program.process().waitExit(kStep), 0) << s.program.process().err();

        EXPECT_EQ(allowed.state(), 'S');
        if (ending == Ending::SigtermWhileAnAlertHoldsAnApplication) {
            // The end let go of the application nobody answered, and its connection is left.
            EXPECT_TRUE(waitUntil([&] { return held.state() == 'S'; }, kStep)) << "state " << held.state();
            EXPECT_FALSE(testing::connectionClosed(heldEnd));
        }
        expectOnlySealedStores(s.program);
        const std::string rules = s.program.unsealed("Data/Firewall.exe").value_or("");
        EXPECT_EQ(iniValue(rules, "RULES", blocked.path()), "1");
        EXPECT_EQ(iniValue(rules, "RULES", ended.path()), "3");
        EXPECT_EQ(iniValue(rules, "RULES", ownPath()), "2");
        EXPECT_EQ(iniValue(rules, "RULES", allowed.path()), std::nullopt);
        EXPECT_EQ(iniValue(rules, "RULES", held.path()), std::nullopt);
        const std::string guard = s.program.unsealed("Data/Guard.exe").value_or("");
        EXPECT_EQ(iniValue(guard, "NETWORKING", "127.0.0.1"), "BLOCKED");
        EXPECT_EQ(iniValue(guard, "HACKERS", dangerousPort), iniValue(guardAtRest, "HACKERS", dangerousPort));
        const std::string filter = s.program.unsealed("Conf/filter.exe").value_or("");
        EXPECT_EQ(iniValue(filter, "RemP", "RemP_1"), std::to_string(kFilteredPort));
    });
}

INSTANTIATE_TEST_SUITE_P(Endings, DesktopRun,
                         ::testing::Values(Ending::QuitFromTheTrayMenu, Ending::SigtermWhileAnAlertHoldsAnApplication),
                         [](const ::testing::TestParamInfo<Ending>& info) { return nameOf(info.param); });

}  // namespace
}  // namespace qv::app
