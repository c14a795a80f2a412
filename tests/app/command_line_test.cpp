// The program as a person starts it: its command line, a headless run that goes on until a
// signal ends it, and a second start over the same program folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/folder_layout.h"
#include "cipher/crypt_file.h"
#include "platform/base/activation_socket.h"
#include "platform/base/files.h"
#include "tests/app/program_process.h"
#include "ui/main/program_version.h"

namespace qv::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ProgramProcess;

// Each test gets its own tree under the temp folder holding a laid-out program folder, an XDG
// config home and a runtime folder; the constructor wipes any leftover tree of the same name
// first, and the destructor removes it with an error code so that ending a test never throws.
class CommandLine : public ::testing::Test {
protected:
    CommandLine() {
        fs::remove_all(root_);
        fs::create_directories(program_);
        fs::create_directories(root_ / "config");
        fs::create_directories(runtime_);
        ::chmod(runtime_.c_str(), 0700);
        EXPECT_TRUE(layOutProgramFolder(QV_SOURCE_DIR "/assets", program_.string()).empty());
        ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    }
    ~CommandLine() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // The environment a started program gets here; the default empty DISPLAY is what the headless
    // tests rely on to run without windows.
    std::map<std::string, std::string> env(const std::string& display = "") const {
        return {{"XDG_CONFIG_HOME", (root_ / "config").string()},
                {"XDG_RUNTIME_DIR", runtime_.string()},
                {"DISPLAY", display}};
    }
    std::string folderOption() const { return "--folder=" + program_.string(); }

    // Every file below the folders the program may touch, with its bytes and its times.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> out;
        for (const fs::path& top : {program_, root_ / "config"}) {
            for (const auto& e : fs::recursive_directory_iterator(top)) {
                // lstat describes a link itself rather than what it points to.
                struct stat st {};
                ::lstat(e.path().c_str(), &st);
                // Modification time, change time and mode go into each entry, so a rewrite with
                // the same bytes or a chmod still shows as a difference; directories carry these
                // alone.
                std::string entry = std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) +
                                    "/" + std::to_string(st.st_ctim.tv_sec) + "." +
                                    std::to_string(st.st_ctim.tv_nsec) + "/" + std::to_string(st.st_mode);
                // A regular file that cannot be read is recorded as "?".
                if (e.is_regular_file()) entry += "\n" + base::readFile(e.path().string()).value_or("?");
                out[e.path().string()] = entry;
            }
        }
        return out;
    }

    // root_ must stay declared before program_ and runtime_, which are built from it in
    // declaration order; the process id and test name keep concurrent test processes and tests
    // apart.
    const fs::path root_ = fs::temp_directory_path() / ("qv_cli_" + std::to_string(::getpid()) + "_" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path program_ = root_ / "program";
    const fs::path runtime_ = root_ / "run";
};

TEST_F(CommandLine, OptionsAndRefusals) {
    // A scenario file whose first line the program refuses, for the last case.
    ASSERT_TRUE(base::writeFileAtomic((root_ / "bad.txt").string(), "tcp NOWHERE 1.2.3.4:5 6.7.8.9:10 1\n"));
    struct Case {
        std::vector<std::string> args;
        std::string display;
        // 0 for the help and version cases, 2 for every refusal.
        int exit;
        std::string out;  // "" for nothing at all
        std::string err;
    };
    const std::string folder = folderOption();
    const Case cases[] = {
        {{"--help"}, "", 0, "Usage: quarvelin [--host=sim|linux] [--folder=DIR] [--scenario=FILE]", ""},
        {{"--version"}, "", 0, "Quarvelin " + ui::VersionNumber(ui::kProgramVersion) + "\n", ""},
        {{"--frobnicate"}, "", 2, "", "quarvelin: unknown option \"--frobnicate\"\n\nUsage: quarvelin"},
        {{folder, "extra"}, "", 2, "", "unknown option \"extra\""},
        {{"--host=windows"}, "", 2, "", "unknown host \"windows\" (sim or linux)"},
        {{"--folder="}, "", 2, "", "--folder needs a folder"},
        {{"--host=linux", "--scenario=x.txt"}, "", 2, "", "cannot go with --host=linux"},
        {{"--host=linux", folder}, "", 2, "", "--host=linux needs a display (DISPLAY is not set)"},
        {{"--host=linux", folder}, ":99", 2, "", "--host=linux needs a display (the display :99 cannot be opened)"},
        {{"--folder=" + (root_ / "nowhere").string()}, "", 2, "", "does not exist"},
        {{folder, "--scenario=" + (root_ / "missing.txt").string()}, "", 2, "", "cannot read the scenario"},
        {{folder, "--scenario=" + (root_ / "bad.txt").string()}, "", 2, "", "bad.txt: line 1:"},
    };
    // Taken before the runs so the final comparison shows that no case, refused or not, wrote to
    // the program or config folder.
    const auto before = snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : ""));
        ProgramProcess p(c.args, env(c.display));
        // waitExit gives the exit status, within five seconds.
        EXPECT_EQ(p.waitExit(5s), c.exit);
        // An empty expectation demands an empty stream; otherwise the text need only appear
        // somewhere in it.
        if (c.out.empty()) EXPECT_EQ(p.out(), "");
        else EXPECT_NE(p.out().find(c.out), std::string::npos) << p.out();
        if (c.err.empty()) EXPECT_EQ(p.err(), "");
        else EXPECT_NE(p.err().find(c.err), std::string::npos) << p.err();
    }
    // Nothing refused touched the program folder.
    EXPECT_EQ(snapshot(), before);
}

// Each signal gets a fresh process: after the no-display notice it must still be running 300 ms
// later, then end with status 0 on the signal, print only the notice, and leave no activation
// socket behind.
TEST_F(CommandLine, WithoutADisplayItRunsUntilASignalEndsIt) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        ProgramProcess p({folderOption()}, env());
        ASSERT_TRUE(p.waitForError("no display found", 5s)) << p.err();
        EXPECT_FALSE(p.waitExit(300ms)) << "it ended by itself";
        p.signal(sig);
        EXPECT_EQ(p.waitExit(5s), 0);
        EXPECT_EQ(p.err(), "quarvelin: no display found (DISPLAY is not set); running without windows until ended.\n");
        // The socket the running copy listens on (seen in the next test) is removed on the way
        // out.
        EXPECT_FALSE(fs::exists(base::activationSocketPath(program_.string())));
    }
}

// The second start must end with status 0, say nothing, change no file, and leave the first copy
// running.
TEST_F(CommandLine, ASecondStartTouchesNothingAndEndsAtOnce) {
    ProgramProcess first({folderOption()}, env());
    ASSERT_TRUE(first.waitForError("no display found", 5s));
    const std::string socket = base::activationSocketPath(program_.string());
    // The notice can come before the socket exists, so this polls up to 200 times 10 ms, two
    // seconds, before the snapshot is taken.
    for (int i = 0; i < 200 && !fs::exists(socket); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(fs::exists(socket));

    const auto before = snapshot();
    ProgramProcess second({folderOption()}, env());
    EXPECT_EQ(second.waitExit(5s), 0);
    EXPECT_EQ(second.err(), "");
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(first.waitExit(100ms)) << "the first copy ended";

    first.signal(SIGTERM);
    EXPECT_EQ(first.waitExit(5s), 0);
}

TEST_F(CommandLine, AfterTheSplashTheStoresAreOpenUntilTheEndSealsThem) {
    ProgramProcess p({folderOption()}, env());
    ASSERT_TRUE(p.waitForError("no display found", 5s));
    const fs::path guard = program_ / "Data" / "Guard.qvl";
    // Decryption writes the plain store and then removes the encrypted one.
    const fs::path sealed = program_ / "Data" / "Guard.exe";
    // Polls up to 150 times 100 ms, fifteen seconds; waiting for the sealed file to be gone as
    // well avoids the moment between writing the plain store and removing the sealed one.
    for (int i = 0; i < 150 && (!fs::exists(guard) || fs::exists(sealed)); ++i) std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(fs::exists(guard)) << "the main window never opened the stores";
    EXPECT_FALSE(fs::exists(sealed));
    std::this_thread::sleep_for(500ms);  // a pass or two over the shipped scenario

    // Ending by signal must seal again: the plain stores gone and the sealed files back in the
    // form DetectFileType reports as 1.
    p.signal(SIGTERM);
    EXPECT_EQ(p.waitExit(10s), 0) << p.err();
    EXPECT_FALSE(fs::exists(guard));
    EXPECT_EQ(cipher::DetectFileType((program_ / "Data" / "Guard.exe").string()), 1);
    EXPECT_EQ(cipher::DetectFileType((program_ / "Data" / "Firewall.exe").string()), 1);
    EXPECT_FALSE(fs::exists(program_ / "Data" / "Firewall.qvl"));
    EXPECT_TRUE(fs::exists(program_ / "Logs"));
    // The settings written under XDG_CONFIG_HOME must hold the "who" entry.
    auto settings = base::readFile((root_ / "config" / "quarvelin" / "registry-current-user.txt").string());
    ASSERT_TRUE(settings);
    EXPECT_NE(settings->find("\"who\"=sz:\"0\""), std::string::npos);
}

// An X server of the test's own, so that it can end while the program uses it.
class PrivateDisplay {
public:
    // Tries display numbers 140 to 169, skipping any whose socket or lock file exists, and uses
    // only the first free one: the constructor returns after that single try, and up() is false
    // when all thirty are taken or the start fails.
    PrivateDisplay() {
        for (int n = 140; n < 170; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
            name_ = ":" + std::to_string(n);
            std::vector<std::string> args{"Xvfb", name_, "-screen", "0", "800x600x24", "-nolisten", "tcp"};
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t quiet;
            posix_spawn_file_actions_init(&quiet);
            // Xvfb's error output goes to /dev/null so it does not mix into the test's.
            posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
            const int failed = ::posix_spawnp(&pid_, "Xvfb", &quiet, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&quiet);
            // A failed spawn leaves no child, so the id is cleared and up() reports false.
            if (failed) pid_ = 0;
            // Waits up to 100 times 50 ms, five seconds, for the server's socket; a server that
            // never makes one is killed.
            for (int i = 0; pid_ != 0 && i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(50ms);
            if (pid_ != 0 && !fs::exists(socket)) end();
            return;
        }
    }
    ~PrivateDisplay() { end(); }
    bool up() const { return pid_ != 0; }
    const std::string& name() const { return name_; }
    // SIGKILL, then waitpid so the child is reaped; clearing pid_ makes the destructor's call
    // after an explicit end do nothing.
    void end() {
        if (pid_ == 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    std::string name_;
};

// Skipped when no private server could start; killing the server under a running program must make
// it exit with status 1, report the closed display and seal all three stores.
TEST_F(CommandLine, WhenItsDisplayEndsTheProgramSealsItsStoresAndEnds) {
    PrivateDisplay display;
    if (!display.up()) GTEST_SKIP() << "no X server of its own could start";
    ProgramProcess p({folderOption()}, env(display.name()));
    // All three stores open (decryption writes the plain file, then removes the sealed one), and
    // the rule store written by the first passes.
    const fs::path guard = program_ / "Data" / "Guard.qvl", rules = program_ / "Data" / "Firewall.qvl";
    const fs::path filters = program_ / "Conf" / "filter.ini";
    auto open = [&] {
        return fs::exists(guard) && fs::exists(rules) && fs::exists(filters) &&
               !fs::exists(program_ / "Data" / "Guard.exe") && !fs::exists(program_ / "Conf" / "filter.exe");
    };
    // Polls up to 200 times 100 ms, twenty seconds, for all three stores to be open.
    for (int i = 0; i < 200 && !open(); ++i) std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(open()) << "the stores were never opened: " << p.err();

    display.end();
    EXPECT_EQ(p.waitExit(10s), 1) << p.err();
    EXPECT_NE(p.err().find("quarvelin: the display closed; ending."), std::string::npos) << p.err();
    EXPECT_FALSE(fs::exists(guard));
    EXPECT_FALSE(fs::exists(rules)) << p.err();
    EXPECT_EQ(cipher::DetectFileType((program_ / "Data" / "Guard.exe").string()), 1);
    EXPECT_EQ(cipher::DetectFileType((program_ / "Data" / "Firewall.exe").string()), 1);
    EXPECT_FALSE(fs::exists(filters));
    EXPECT_EQ(cipher::DetectFileType((program_ / "Conf" / "filter.exe").string()), 1);
}

}  // namespace
}  // namespace qv::app
