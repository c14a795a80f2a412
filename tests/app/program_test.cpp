// The whole program on the fake clock, with the windows the engine opens: every way it ends lets
// go of the processes its open alerts hold, and a later start brings it forward.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>

#include "app/loop_sources.h"
#include "cipher/cipher_file.h"
#include "engine/filter_pass.h"
#include "engine/filter_windows.h"
#include "engine/logs.h"
#include "engine/process_control.h"
#include "engine/ui_hooks.h"
#include "platform/gui/window_observer.h"
#include "platform/base/activation_socket.h"
#include "tests/ui/input.h"
#include "tests/ui/program_fixture.h"
#include "tests/ui/windows_after_the_end.h"
#include "ui/main/main_form.h"
#include "ui/windows/frm_add.h"
#include "ui/windows/frm_alert.h"
#include "ui/windows/filter_window_set.h"
#include "ui/windows/frm_applications.h"
#include "ui/windows/frm_filter.h"
#include "ui/windows/frm_graph.h"
#include "ui/windows/one_window.h"
#include "ui/windows/program_windows.h"

namespace qv::app {
namespace {

using ui::testing::ProgramTest;

class WholeProgram : public ProgramTest {
protected:
    WholeProgram() { ui::setCompanions(&windows_); }
    ~WholeProgram() override { ui::setCompanions(nullptr); }

    // Two applications without a rule: each is held still while its alert asks about it.
    void twoAskedApplications() {
        addApp(300, "C:\\Apps\\alpha.exe");
        connect(300, 1050, 9, 443);
        addApp(400, "C:\\Apps\\beta.exe");
        connect(400, 1060, 7, 80);
        startProgram();
        forms::advance(300);
        ASSERT_EQ(loadedAlerts(), 2);
        ASSERT_TRUE(sim.isSuspended(300));
        ASSERT_TRUE(sim.isSuspended(400));
    }
    // The next run starts afresh, without the two applications.
    void afreshWithoutTheTwo() {
        forms::resetForms();
        forms::resetRuntime();
        ui::ResetProgramEnd();
        engine::pollState() = engine::PollState{};
        engine::AskedApps().clear();
        sim.removeProcess(300);
        sim.removeProcess(400);
    }
    static int loadedAlerts() {
        int n = 0;
        for (forms::Form* f : forms::LoadedForms()) n += dynamic_cast<ui::frmAlert*>(f) != nullptr;
        return n;
    }

    ui::ProgramWindows windows_;
};


TEST_F(WholeProgram, EveryEndLetsGoOfTheProcessesItsOpenAlertsHold) {
    struct Way {
        const char* what;
        std::function<void()> end;
    };
    const Way ways[] = {
        {"quit from the tray menu",
         [this] {
             prompter_.answers = {forms::vbYes};
             ui::testing::PopupAnswers popups;
             popups.choose = "exits";
             ui::testing::trayClick(main().SysTray);
             forms::advance(1000);
         }},
        {"No to the connection check",
         [this] {
             sim.setInternetState({false, 0});
             prompter_.answers = {forms::vbNo};
             forms::Default<ui::MainForm>();
         }},
        {"SIGTERM",
         [] {
             SignalSource signals;
             ::raise(SIGTERM);
             forms::DoEvents();
         }},
        {"a window that ends the program", [] { ui::RequestEnd(); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        twoAskedApplications();
        w.end();
        EXPECT_TRUE(forms::ended());
        EXPECT_FALSE(sim.isSuspended(300));
        EXPECT_FALSE(sim.isSuspended(400));
        EXPECT_TRUE(engine::SuspendedProcesses().empty());
        EXPECT_TRUE(exists("Data/Guard.exe"));
        EXPECT_FALSE(exists("Data/Guard.qvl"));
        afreshWithoutTheTwo();
        sim.setInternetState({true, host::kInternetLan});
        layOut();
    }
}

// The open-port window's filter pass lets window messages run after each connection it closes;
// SIGTERM arrives there, after its first close. The end runs once, not under the pass: the pass
// closes nothing more and no window is made after the end has begun, not even the filter editor
// the person closed meanwhile, which the pass would have loaded again to read its lists.
TEST_F(WholeProgram, AnEndAskedForWhileTheFilterPassLetsMessagesRunStopsThePass) {
    const std::string filterText =
        "[Main]\r\nFilter=True\r\nLog=False\r\n\r\n[RemP]\r\nActivate=1\r\nRemPcnt=1\r\nRemP_1=80\r\nchk_1=True\r\n"
        "\r\n[Log]\r\nBlocked=1\r\n\r\n";
    const host::TcpRow toPort80[] = {row(40001, 9, 80), row(40002, 10, 80), row(40003, 11, 80)};
    const bool editorClosedMeanwhile[] = {false, true};
    for (bool closeEditor : editorClosedMeanwhile) {
        SCOPED_TRACE(closeEditor ? "the editor closed just before" : "the editor loaded");
        for (const char* sealed : {"Conf/filter.exe", "Data/Firewall.exe"}) std::filesystem::remove(program_ / sealed);
        const std::string filter = base::programFolder() + "\\Conf\\filter.ini";
        ASSERT_TRUE(base::writeFileAtomic(filter, filterText));
        cipher::CryptFile(filter, filter, ui::kDataFileKey, "");
        const std::string rules = base::programFolder() + "\\Data\\Firewall.qvl";
        ASSERT_TRUE(base::writeFileAtomic(rules, "[RULES]\r\nC:\\Apps\\web.exe=2\r\n"));
        cipher::CryptFile(rules, rules, ui::kDataFileKey, "");
        addApp(300, "C:\\Apps\\web.exe");
        for (const host::TcpRow& r : toPort80) sim.addConnection(r, 300);
        startProgram();
        forms::advance(300);
        windows_.showOpenPorts();

        SignalSource signals;
        ui::testing::WindowsAfterTheEnd late;
        bool signalled = false;
        bool endedUnderThePass = true;
        engine::setDoEventsHandler([&] {
            const bool first = engine::filterState().running && !signalled;
            if (first) {
                signalled = true;
                auto* set = dynamic_cast<ui::FilterWindowSet*>(&engine::filterWindow());
                ASSERT_NE(set, nullptr);
                if (ui::frmfilter* editor = set->loadedFilter(); editor != nullptr && closeEditor)
                    forms::Unload(*editor);
                ::raise(SIGTERM);
            }
            forms::DoEvents();
            if (first) endedUnderThePass = ui::Ending();
        });
        forms::advance(1);  // the open-port window's timer
        ASSERT_TRUE(signalled);
        EXPECT_FALSE(endedUnderThePass);
        forms::advance(1000);
        engine::setDoEventsHandler([] { forms::DoEvents(); });

        EXPECT_TRUE(forms::ended());
        EXPECT_EQ(sim.deletedConnections(), std::vector<host::TcpRow>{toPort80[0]});
        EXPECT_EQ(late.seen, std::vector<std::string>{});
        // Each store sealed once: opening it gives its plain text.
        const std::pair<const char*, const char*> stores[] = {
            {"Conf/filter.exe", "Conf/filter.ini"}, {"Data/Firewall.exe", "Data/Firewall.qvl"},
            {"Data/Guard.exe", "Data/Guard.qvl"}};
        for (const auto& [sealedName, plainName] : stores) {
            SCOPED_TRACE(sealedName);
            EXPECT_FALSE(exists(plainName));
            auto sealed = base::readFile((program_ / sealedName).string());
            ASSERT_TRUE(sealed);
            cipher::CipherFileResult plain = cipher::DecodeCipherFile(*sealed, ui::kDataFileKey, "");
            EXPECT_EQ(plain.code, 0);
            EXPECT_FALSE(cipher::HasCipherFileMarker(plain.data));
        }
        auto filterSealed = base::readFile((program_ / "Conf/filter.exe").string());
        ASSERT_TRUE(filterSealed);
        EXPECT_EQ(cipher::DecodeCipherFile(*filterSealed, ui::kDataFileKey, "").data, filterText);

        // The next run starts afresh.
        forms::resetForms();
        forms::resetRuntime();
        ui::ResetProgramEnd();
        engine::pollState() = engine::PollState{};
        engine::filterState() = engine::FilterState{};
        sim = host::SimHost();
        sim.setOwnProcess(2, 1);
        sim.setInternetState({true, host::kInternetLan});
        layOut();
    }
}

// SIGTERM arrives while the main window loads (its log views let window messages run, a line at
// a time): the end waits for the load, so it saves the options the user has, not the designer's
// values the window holds before it has read them.
TEST_F(WholeProgram, ASignalWhileTheMainWindowLoadsEndsAfterTheLoad) {
    const std::string config = base::programFolder() + "\\Conf\\config.ini";
    auto shipped = base::readFile(config);
    ASSERT_TRUE(shipped);
    std::string options = *shipped;
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"Security=2", "Security=3"},
                                   {"Sound=1", "Sound=0"}, {"Accept=1", "Accept=0"}}) {
        const auto at = options.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        options.replace(at, from.size(), to);
    }
    ASSERT_TRUE(base::writeFileAtomic(config, options));
    ASSERT_TRUE(base::makeDir(base::inProgramFolder("Logs")));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(base::appendLine(engine::TrafficLogPath(), engine::LogLine("3:04:05 PM", "Outbound", "a line")));

    SignalSource signals;
    struct SignalAsTheMainWindowIsMade final : gui::WindowObserver {
        SignalAsTheMainWindowIsMade() { gui::windows().setObserver(this); }
        ~SignalAsTheMainWindowIsMade() override { gui::windows().setObserver(nullptr); }
        void topLevelChanged(gui::HWnd, unsigned changes) override {
            if ((changes & gui::change::kCreated) != 0 && ui::runningMain() != nullptr && !raised) {
                raised = true;
                ::raise(SIGTERM);
            }
        }
        void surfaceChanged(gui::HWnd, const gfx::Region&) override {}
        bool raised = false;
    } signal;
    startProgram();
    ASSERT_TRUE(signal.raised);
    forms::advance(1000);

    EXPECT_TRUE(forms::ended());
    EXPECT_EQ(base::readFile(config), options);
    EXPECT_TRUE(exists("Data/Guard.exe"));
    EXPECT_FALSE(exists("Data/Guard.qvl"));
}

// A window that runs a pass as it closes and then shows the main window: an alert closed with
// Block chosen, and the add-rule dialog storing a Block rule. When the end is asked for during
// that pass it waits for it, and the main window stays hidden.
TEST_F(WholeProgram, AWindowClosingWhileTheEndWaitsLeavesTheMainWindowHidden) {
    struct Case {
        const char* what;
        bool alertsOpen;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"an alert", true,
         [] {
             ui::frmAlert* alert = nullptr;
             for (forms::Form* f : forms::LoadedForms())
                 if (auto* a = dynamic_cast<ui::frmAlert*>(f)) alert = a;  // the newest, on top
             ASSERT_NE(alert, nullptr);
             ui::testing::chooseItem(alert->Combo, "Block");
             ui::testing::click(alert->Label1);  // the close area
         }},
        {"the add-rule dialog", false,
         [this] {
             ui::frmAdd& add = ui::OneWindow<ui::frmAdd>(main());
             add.Show();
             add.txtAddr.Text("C:\\Apps\\gamma.exe");
             ui::testing::chooseItem(add.Combo, "Block");
             ui::testing::click(add.cmdBlock);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.alertsOpen) {
            twoAskedApplications();
        } else {
            startProgram();
            forms::advance(300);
        }
        ASSERT_FALSE(main().Visible());
        engine::setDoEventsHandler([] {
            engine::setDoEventsHandler([] { forms::DoEvents(); });
            ui::RequestEnd();
        });
        c.close();
        EXPECT_TRUE(ui::EndRequested());
        EXPECT_FALSE(ui::Ending());
        EXPECT_FALSE(main().Visible());
        forms::advance(10);
        EXPECT_TRUE(forms::ended());
        EXPECT_FALSE(sim.isSuspended(300));
        EXPECT_FALSE(sim.isSuspended(400));

        afreshWithoutTheTwo();
        std::filesystem::remove(program_ / "Data/Firewall.exe");
        layOut();
    }
}

TEST_F(WholeProgram, ASignalDuringTheSplashEndsWithoutOpeningTheStores) {
    forms::Default<ui::splash>().Show();
    forms::advance(101 * 30);
    SignalSource signals;
    ::raise(SIGINT);
    forms::DoEvents();
    EXPECT_TRUE(forms::ended());
    EXPECT_TRUE(exists("Data/Guard.exe"));
    EXPECT_EQ(base::readFile((program_ / "Conf/config.ini").string()),
              base::readFile(QV_SOURCE_DIR "/assets/Conf/config.ini"));
}

TEST_F(WholeProgram, ALaterStartBringsTheRunningCopyForward) {
    // A socket's path must stay short: a folder of its own right below the temporary folder.
    const std::filesystem::path runtime = std::filesystem::temp_directory_path() / ("qvrun" + std::to_string(::getpid()));
    std::filesystem::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    base::ActivationListener listener(program_.string());
    ASSERT_TRUE(listener.listening()) << listener.error();
    ActivationSource activation(listener);

    struct RemoveAfter {
        std::filesystem::path p;
        ~RemoveAfter() { std::filesystem::remove_all(p); }
    } removeAfter{runtime};

    forms::Default<ui::splash>().Show();
    ASSERT_TRUE(base::sendActivationRequest(program_.string(), 0));
    forms::DoEvents();
    EXPECT_EQ(ws_.activeWindow(), forms::Default<ui::splash>().hWnd());

    forms::advance(101 * 101);
    ASSERT_FALSE(main().Visible());
    ASSERT_TRUE(base::sendActivationRequest(program_.string(), 0));
    forms::DoEvents();
    EXPECT_TRUE(main().Visible());
    EXPECT_EQ(ws_.activeWindow(), main().hWnd());
}

// The main window's rule-list and graph buttons open the program's windows, one of each.
TEST_F(WholeProgram, TheMainWindowsButtonsOpenTheRuleListAndTheGraph) {
    startProgram();
    main().Visible(true);
    ui::testing::click(main().PictureButton3);
    ui::frmApplications* rules = ui::LoadedWindow<ui::frmApplications>();
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->Visible());
    ui::testing::click(rules->PictureButton1);
    EXPECT_EQ(ui::LoadedWindow<ui::frmApplications>(), nullptr);

    ui::testing::click(main().isButton1);
    ui::frmGraph* graph = ui::LoadedWindow<ui::frmGraph>();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->Visible());
    EXPECT_TRUE(main().Visible()) << "the graph leaves the main window shown";
}

}  // namespace
}  // namespace qv::app
