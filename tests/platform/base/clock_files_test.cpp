/*
 * Tests the clock's desktop-style time and date text and a fake clock that drives the tick count,
 * then the file helpers, each against a fresh temporary folder. The FilesTest fixture makes that
 * folder from the random seed and the test name, and TearDown clears the atomic-write and
 * temp-digit hooks so that one test's hook cannot reach the next. The atomic-write tests use those
 * hooks to stop a write between its temporary file and its rename, or to choose the digits of the
 * temporary name. They then check what the folder holds. Two tests run writers in child processes:
 * one in a sandbox where process ids can be chosen, and one with fork and a pipe around a
 * FileLock.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/file_lock.h"
#include "platform/base/files.h"
#include "platform/base/program_folder.h"
#include "platform/base/temp_files.h"
#include "platform/host/linux/sandbox.h"
#include "tests/platform/host/linux/sandbox_children.h"

using namespace qv::base;
using qv::host::testing::ChildProcess;

// The hour is shown on a 12-hour clock with no leading zero, and the date as month/day/year with
// no leading zeros. Hour 0 shows as 12 AM, hour 12 as 12 PM, and 11:59:59 is still AM.
TEST(Clock, UsDesktopTextForms) {
    struct Case {
        DateTime t;
        const char* time;
        const char* date;
    } cases[] = {{{2026, 12, 10, 15, 4, 5}, "3:04:05 PM", "12/10/2026"},
                 {{2026, 1, 5, 0, 0, 9}, "12:00:09 AM", "1/5/2026"},
                 {{2026, 7, 4, 12, 30, 0}, "12:30:00 PM", "7/4/2026"},
                 {{1999, 12, 31, 11, 59, 59}, "11:59:59 AM", "12/31/1999"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TimeText(c.t), c.time);
        EXPECT_EQ(DateText(c.t), c.date);
    }
    EXPECT_EQ(DateTimeText({2026, 12, 10, 15, 4, 5}), "12/10/2026 3:04:05 PM");
    // Basic leaves out the time of an exact midnight.
    EXPECT_EQ(DateTimeText({2026, 12, 10, 0, 0, 0}), "12/10/2026");
    // A single second past midnight is enough for the time to be shown, as 12:00:01 AM.
    EXPECT_EQ(DateTimeText({2026, 12, 10, 0, 0, 1}), "12/10/2026 12:00:01 AM");
}

// The fake clock starts half a second before the new year. Advancing it by 1000 ms moves the tick
// count by exactly 1000 and rolls the date over to 1/1/2027.
TEST(Clock, FakeClockMovesTimeOfDayAndTickAcrossMidnight) {
    FakeClock fake(DateTime{2026, 12, 31, 23, 59, 59, 500});
    ScopedClock use(fake);
    int64_t t0 = GetTickCount();
    fake.advance(1000);
    EXPECT_EQ(GetTickCount() - t0, 1000);
    EXPECT_EQ(DateNow(), "1/1/2027");
    EXPECT_EQ(TimeNow(), "12:00:00 AM");
    // Timer() is expected to give seconds since midnight with the fraction: 23:59:59.500 plus one
    // second is 00:00:00.500, which reads as 0.5.
    EXPECT_DOUBLE_EQ(Timer(), 0.5);
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed and the test name make the folder unique per test. The remove_all first clears
        // anything an earlier run with the same seed left behind.
        dir_ = std::filesystem::temp_directory_path() /
               ("qv_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // The hooks are global state. Resetting them here keeps a test that fails midway from
        // leaving its hook installed for the next test.
        setAtomicWriteHook(nullptr);
        setTempDigitsHook(nullptr);
        std::filesystem::remove_all(dir_);
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    // The names in the folder, hidden ones included.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_)) out.insert(e.path().filename().string());
        return out;
    }
    std::filesystem::path dir_;
};

TEST_F(FilesTest, BackslashPathsAndNameSplitting) {
    EXPECT_TRUE(makeDir(path("Logs")));
    EXPECT_FALSE(makeDir(path("Logs")));  // exists already
    // The path joins the Linux folder with backslashes, and the helpers are expected to take those
    // as separators.
    std::string p = dir_.string() + "\\Logs\\a.log";
    EXPECT_TRUE(appendLine(p, "one"));
    EXPECT_TRUE(appendLine(p, "two"));
    // appendLine ends each line with CR LF, so two three-letter lines give 10 bytes.
    EXPECT_EQ(*readFile(p), "one\r\ntwo\r\n");
    EXPECT_EQ(*fileLength(p), 10u);
    // Both kinds of separator split a name: the last one of either kind ends the folder.
    EXPECT_EQ(fileNameOf("C:\\x\\y/z.exe"), "z.exe");
    EXPECT_EQ(folderOf("C:\\x\\y.exe"), "C:\\x");
    // Exactly one backslash ends up between the parts, with the trailing one on the left and the
    // leading one on the right merged.
    EXPECT_EQ(joinPath("a/", "\\b"), "a\\b");
    // fileExists is false for a folder; dirExists is the check that accepts it.
    EXPECT_FALSE(fileExists(path("Logs")));
    EXPECT_TRUE(dirExists(path("Logs")));
    EXPECT_FALSE(FileDateTimeText(p).empty());
    // A missing file gives empty text rather than an error.
    EXPECT_EQ(FileDateTimeText(path("none")), "");
}

TEST_F(FilesTest, AtomicWriteInterruptedBeforeRenameKeepsTheOldFile) {
    std::string p = path("store.ini");
    ASSERT_TRUE(writeFileAtomic(p, "old"));
    // The hook is called with the target and the temporary path before the rename. When it returns
    // false the write fails, and the target keeps its old content.
    setAtomicWriteHook([](const std::string&, const std::string&) { return false; });
    EXPECT_FALSE(writeFileAtomic(p, "new content"));
    EXPECT_EQ(*readFile(p), "old");
    setAtomicWriteHook(nullptr);
    EXPECT_TRUE(writeFileAtomic(p, "new content"));
    EXPECT_EQ(*readFile(p), "new content");
    // A target whose folder does not exist fails; the folder is not created.
    EXPECT_FALSE(writeFileAtomic(path("missing/folder.ini"), "x"));
}

TEST_F(FilesTest, LastModifiedDateAndTimeAsTheDesktopShowsThem) {
    const std::string p = path("Firewall.qvl");
    ASSERT_TRUE(writeFileAtomic(p, "[RULES]\r\n"));
    // Stamp the file with a known local time: 10 December 2026, 3:04:05 PM.
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 10;
    tm.tm_hour = 15;
    tm.tm_min = 4;
    tm.tm_sec = 5;
    // tm_isdst of -1 lets mktime work out daylight saving itself, so the stamp is the given local
    // wall-clock time.
    tm.tm_isdst = -1;
    // Access and modification times are both set to the same second with zero nanoseconds.
    const timespec times[2] = {{std::mktime(&tm), 0}, {std::mktime(&tm), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
    EXPECT_EQ(FileDateTimeText(p), "12/10/2026 3:04:05 PM");
    // The backslash form of the same path must find the same file.
    const std::string winPath = dir_.string() + "\\Firewall.qvl";
    EXPECT_EQ(FileDateTimeText(winPath), "12/10/2026 3:04:05 PM");
    // The parts come back as a DateTime with 0 milliseconds, matching the zero nanoseconds set
    // above.
    EXPECT_EQ(fileModified(p), (DateTime{2026, 12, 10, 15, 4, 5, 0}));
    EXPECT_FALSE(fileModified(path("none")).has_value());
}

TEST_F(FilesTest, FoldersAndFilesAreMadeAndRemoved) {
    EXPECT_FALSE(makeDir(path("a/b")));  // one level only
    // makeDirs creates every missing level and accepts backslashes.
    EXPECT_TRUE(makeDirs(path("a\\b\\c")));
    EXPECT_TRUE(dirExists(path("a/b/c")));
    EXPECT_TRUE(makeDirs(path("a/b/c")));  // all there already
    ASSERT_TRUE(writeFileAtomic(path("a/b/c/f.txt"), "x"));
    EXPECT_FALSE(removeDir(path("a/b/c")));   // not empty
    EXPECT_FALSE(removeFile(path("a/b/c")));  // a folder is not a file
    EXPECT_TRUE(removeFile(path("a\\b\\c\\f.txt")));
    EXPECT_FALSE(removeFile(path("a/b/c/f.txt")));
    EXPECT_TRUE(removeDir(path("a/b/c")));
    EXPECT_FALSE(dirExists(path("a/b/c")));
    EXPECT_FALSE(readFile(path("a/b/c/f.txt")).has_value());
    EXPECT_FALSE(fileLength(path("a/b")).has_value());  // a folder has no length
    EXPECT_FALSE(readFile(path("a")).has_value());
    // A whole-file write replaces what was there and leaves no temporary file beside it.
    ASSERT_TRUE(writeFileAtomic(path("a/s.ini"), "first, longer content"));
    ASSERT_TRUE(writeFileAtomic(path("a/s.ini"), "second"));
    EXPECT_EQ(*readFile(path("a/s.ini")), "second");
    // Counting every entry of a, hidden ones included, shows that no temporary file survived
    // either replacement.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_ / "a")) ++entries;
    EXPECT_EQ(entries, 2);  // b and s.ini
    EXPECT_TRUE(renameFile(path("a/s.ini"), path("a/t.ini")));
    EXPECT_TRUE(fileExists(path("a/t.ini")));
    EXPECT_FALSE(pathExists(path("a/s.ini")));
}

TEST_F(FilesTest, ProgramFolderJoinsRelativePaths) {
    // The folder is given with a trailing slash. The joined path has only one slash there, and the
    // backslashes of the relative part become forward slashes.
    setProgramFolder(dir_.string() + "/");
    EXPECT_EQ(inProgramFolder("Conf\\config.ini"), dir_.string() + "/Conf/config.ini");
    // Only non-emptiness is checked, since the value depends on where the test binary runs.
    EXPECT_FALSE(executablePath().empty());
}

TEST_F(FilesTest, WritingThroughALinkReplacesItsTargetAndKeepsTheLink) {
    namespace fs = std::filesystem;
    fs::create_directories(dir_ / "real");
    ASSERT_TRUE(writeFileAtomic(path("real/store.ini"), "old"));
    // The relative target is resolved against the link's own folder, not the working folder.
    fs::create_symlink("real/store.ini", dir_ / "relative.ini");
    fs::create_symlink(dir_ / "relative.ini", dir_ / "chain.ini");  // a link to a link
    // This link points at a file that does not exist yet; writing through it is expected to create
    // real/new.ini.
    fs::create_symlink("real/new.ini", dir_ / "dangling.ini");
    struct Case {
        const char* link;
        const char* target;
    } cases[] = {{"relative.ini", "real/store.ini"}, {"chain.ini", "real/store.ini"}, {"dangling.ini", "real/new.ini"}};
    for (const auto& c : cases) {
        const std::string content = std::string("through ") + c.link;
        ASSERT_TRUE(writeFileAtomic(path(c.link), content)) << c.link;
        // The link itself must survive, so the write lands on the final target instead of renaming
        // over the link.
        EXPECT_TRUE(fs::is_symlink(dir_ / c.link)) << c.link;
        EXPECT_EQ(readFile(path(c.target)), content) << c.link;
        EXPECT_EQ(readFile(path(c.link)), content) << c.link;
    }
    // The top folder holds only the links and real, so no temporary file was left there.
    EXPECT_EQ(names(), (std::set<std::string>{"chain.ini", "dangling.ini", "real", "relative.ini"}));
    // A link to itself can never resolve, so the write must fail and leave the link in place.
    fs::create_symlink("loop.ini", dir_ / "loop.ini");
    EXPECT_FALSE(writeFileAtomic(path("loop.ini"), "x"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop.ini"));
}

TEST_F(FilesTest, TemporaryFilesAreKnownByTheirNames) {
    // The cases accept a hidden name made of the file's name and then one of two endings. The
    // first is .qvtmp with exactly 16 lower-case hex digits. The second is .tmp followed by
    // digits, an underscore and digits. An upper-case digit, 15 digits, an empty file name or a
    // missing part on either side of the underscore are refused.
    struct Case {
        const char* name;
        bool temp;
    } cases[] = {
        {".Firewall.qvl.qvtmp0123456789abcdef", true},
        {".config.ini.tmp4242_0", true},  // the form earlier versions used
        {".a.tmp1_22", true},
        {"Firewall.qvl.qvtmp0123456789abcdef", false},  // not hidden
        {".Firewall.qvl.qvtmp0123456789abcdeF", false},
        {".Firewall.qvl.qvtmp0123456789abcde", false},
        {".qvtmp0123456789abcdef", false},
        {".config.ini.tmp4242", false},
        {".config.ini.tmp_1", false},
        {".profile", false},
        {"Firewall.qvl", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isTempFileName(c.name), c.temp) << c.name;
}

TEST_F(FilesTest, ALeftoverInUseStaysAndOneWhoseWriterIsGoneIsRemoved) {
    ASSERT_TRUE(writeFileAtomic(path("store.ini"), "old"));
    // There are four leftovers: two in the .qvtmp form and two in the earlier .tmp form.
    const std::string inUse = path(".store.ini.qvtmp00000000000000aa");
    const std::string abandoned = path(".store.ini.qvtmp00000000000000bb");
    const std::string earlierRecent = path(".store.ini.tmp7_0");
    const std::string earlierOld = path(".store.ini.tmp8_0");
    for (const auto& p : {inUse, abandoned, earlierRecent, earlierOld}) {
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_EQ(::write(fd, "part", 4), 4);
        ::close(fd);
    }
    // Only this earlier-form file is aged by an hour. Afterwards it is gone while the recent one
    // stays, so age decides for that form.
    std::filesystem::last_write_time(earlierOld, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // A folder with a temporary name is expected to outlive the cleanup.
    std::filesystem::create_directory(path(".dir.qvtmp00000000000000cc"));
    const int held = ::open(inUse.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);  // as a writer that is still at work holds it

    // This write cleans the folder. The unlocked .qvtmp file goes, and the locked one stays.
    ASSERT_TRUE(writeFileAtomic(path("store.ini"), "new"));
    EXPECT_EQ(names(), (std::set<std::string>{"store.ini", ".store.ini.qvtmp00000000000000aa", ".store.ini.tmp7_0",
                                               ".dir.qvtmp00000000000000cc"}));
    ::close(held);
    ASSERT_TRUE(writeFileAtomic(path("other.ini"), "x"));  // any write to the folder cleans up
    // Once the lock is released, the file that was in use counts as abandoned and is removed.
    EXPECT_FALSE(std::filesystem::exists(inUse));
    EXPECT_EQ(*readFile(path("store.ini")), "new");
}

// A temporary name that is taken (by a writer still at work, so no cleanup removes its file) is
// passed over for a fresh one; a write that finds every name it tries taken fails and leaves the
// file as it was.
TEST_F(FilesTest, AWriteWhoseTemporaryNameIsTakenRetriesWithAFreshName) {
    const std::string file = path("store.ini");
    ASSERT_TRUE(writeFileAtomic(file, "old"));
    const std::string taken = path(".store.ini.qvtmp00000000000000aa");
    const int held = ::open(taken.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(::write(held, "part", 4), 4);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    std::vector<std::string> drawn;
    // The first draw returns the taken digits and every later draw a free name, so the write must
    // go on to a second draw.
    setTempDigitsHook([&] {
        drawn.push_back(drawn.empty() ? "00000000000000aa" : "00000000000000bb");
        return drawn.back();
    });
    std::vector<std::string> used;
    // Returning true lets the write finish; the hook only records which temporary path reached the
    // rename.
    setAtomicWriteHook([&](const std::string&, const std::string& temp) {
        used.push_back(temp);
        return true;
    });
    EXPECT_TRUE(writeFileAtomic(file, "new"));
    // Two draws show that the taken name was tried and passed over.
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_EQ(used, std::vector<std::string>{path(".store.ini.qvtmp00000000000000bb")});
    EXPECT_EQ(*readFile(file), "new");
    EXPECT_EQ(*readFile(taken), "part") << "the other writer's file is left alone";

    // Every draw now gives the taken name. No free name is ever found, and the write fails without
    // touching store.ini.
    setTempDigitsHook([] { return std::string("00000000000000aa"); });
    EXPECT_FALSE(writeFileAtomic(file, "newer"));
    EXPECT_EQ(*readFile(file), "new");
    // The failed write left no file of its own.
    EXPECT_EQ(names(), (std::set<std::string>{"store.ini", ".store.ini.qvtmp00000000000000aa"}));
    ::close(held);
}

// Writers killed with SIGKILL in the middle of a write (their temporary file complete, the
// rename not yet done), then a writer that got the first one's process id: it writes, and no
// temporary file is left.
TEST_F(FilesTest, WritersKilledMidWriteLeaveNothingBehindTheNextWrite) {
    const std::string file = path("Firewall.qvl");
    ASSERT_TRUE(writeFileAtomic(file, "[RULES]\r\n"));
    // The lambda's return value comes back as run.exitCode. run.ran is false when the sandbox
    // could not be set up.
    const auto run = qv::host::runInSandbox([&] {
        pid_t first = 0;
        int failures = 0;
        // Five writers each stop forever inside the hook, after the 1 MiB temporary file is
        // complete but before the rename, and are then killed.
        for (int k = 0; k < 5; ++k) {
            ChildProcess writer([&](const ChildProcess::Channel& ch) {
                setAtomicWriteHook([&](const std::string&, const std::string&) {
                    ch.writeLine("writing");
                    for (;;) ::pause();
                    return true;
                });
                return writeFileAtomic(file, std::string(1 << 20, 'x')) ? 0 : 1;
            });
            // The reply "writing" proves the child reached the hook before it was killed; any
            // other reply counts as a failure.
            if (writer.readLine() != "writing") ++failures;
            ::kill(writer.pid(), SIGKILL);
            writer.wait();
            // The first writer's id is kept so that a later writer can be given the same id.
            if (k == 0) first = writer.pid();
        }
        // Each writer cleared what the one before it left; only the last one's file is there.
        int leftovers = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            leftovers += isTempFileName(e.path().filename().string());
        if (leftovers != 1) {
            std::fprintf(stderr, "%d temporary files left by the killed writers\n", leftovers);
            ++failures;
        }
        // 100 signals that the id could not be arranged, and the assertion below reports that
        // case.
        if (!qv::host::testing::nextProcessIdWillBe(first)) return 100;
        ChildProcess again([&](const ChildProcess::Channel&) {
            // 3 marks a child that did not get the first writer's id.
            if (::getpid() != first) return 3;
            return writeFileAtomic(file, "[RULES]\r\n/usr/bin/ssh=2\r\n") ? 0 : 1;
        });
        const int status = again.wait();
        // The sum is zero only when every step passed; 50 marks a child that did not exit
        // normally.
        return failures + (WIFEXITED(status) ? WEXITSTATUS(status) : 50);
    });
    if (!run.ran) GTEST_SKIP() << "no namespaces: " << run.unavailable;
    ASSERT_NE(run.exitCode, 100) << "the process namespace does not let the test choose a process id";
    EXPECT_EQ(run.exitCode, 0);
    // The process that reuses the first writer's id still removed the last leftover, so only the
    // target remains.
    EXPECT_EQ(names(), std::set<std::string>{"Firewall.qvl"});
    EXPECT_EQ(*readFile(file), "[RULES]\r\n/usr/bin/ssh=2\r\n");
}

TEST_F(FilesTest, AFileLockKeepsASecondWriterWaitingUntilItEnds) {
    const std::string file = path("store.ini");
    {
        FileLock lock(file);  // a file that is not there is made to be locked
        ASSERT_TRUE(lock.held());
        EXPECT_TRUE(fileExists(file));
    }
    EXPECT_FALSE(pathExists(file)) << "nothing was written: the file goes again";

    ASSERT_TRUE(writeFileAtomic(file, "0"));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The child blocks on the pipe so that it only asks for the lock after the parent holds it.
    const pid_t child = ::fork();
    if (child == 0) {
        // Waits for the parent's lock, then adds its digit to what it finds.
        char go;
        // 2 marks a child whose read from the pipe failed.
        if (::read(fds[0], &go, 1) != 1) ::_exit(2);
        FileLock lock(file);
        // value_or("?") turns a failed read into a result that cannot match "012".
        const std::string now = readFile(file).value_or("?");
        ::_exit(lock.held() && writeFileAtomic(file, now + "2") ? 0 : 1);
    }
    {
        FileLock lock(file);
        ASSERT_TRUE(lock.held());
        // The byte on the pipe releases the child, which then waits inside FileLock.
        ASSERT_EQ(::write(fds[1], "g", 1), 1);
        ::usleep(100 * 1000);  // the child is waiting now
        // A replacement while locked: the waiting writer must lock the new file, not the old.
        ASSERT_TRUE(writeFileAtomic(file, *readFile(file) + "1"));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // "012" proves the order: the parent added 1 while holding the lock, and the child read that
    // result afterwards and added 2.
    EXPECT_EQ(*readFile(file), "012");
    ::close(fds[0]);
    ::close(fds[1]);
    // A lock on a path whose folder is missing is not held.
    EXPECT_FALSE(FileLock(path("no/folder.ini")).held());
}
