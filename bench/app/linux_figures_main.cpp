// The program's figures on this computer's kernel, each inside a sandbox of its own namespaces
// (platform/host/linux/sandbox.h): the program runs there in-process as process 1 over
// LinuxHost, headless, and sees only the sandbox's processes and its loopback connections.
//   latency: new applications (each a copy of loopback_app under a name of its own, so each is
//            a program the program has no rule for) open a loopback connection one after another,
//            at random moments of the 200 ms poll; from each one's connection to its stop, which
//            its parent sees as the child's stop (waitid). The alerts are answered by the scripted
//            responder; the program's descriptors before and after are compared.
//   idle:    children hold 1,000 loopback connections (2,000 rows of the TCP table); the program
//            hidden in the tray; its CPU time over the measured seconds and its resident memory;
//            from its start to its tray icon, less the splash's own ten seconds.
// linux_figures [--apps=N] [--connections=N] [--idle-seconds=N]
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "cipher/crypt_file.h"
#include "platform/forms/msgbox.h"
#include "platform/gui/readable_watch.h"
#include "platform/gui/window_system.h"
#include "platform/host/linux/linux_host.h"
#include "platform/host/linux/sandbox.h"
#include "tests/app/harness/alert_responder.h"
#include "tests/app/harness/headless_run.h"
#include "tests/app/harness/long_run.h"
#include "tests/app/harness/process_samples.h"
#include "tests/app/harness/start_watch.h"
#include "ui/main/store_files.h"

namespace {

namespace fs = std::filesystem;
using namespace qv;
using app::testing::HeadlessRun;
using app::testing::ScratchProgram;
using app::testing::StartWatch;
using app::testing::steadyMs;

struct Options {
    int apps = 200;
    int connections = 1000;
    int idleSeconds = 30;
};

int64_t monotonicNs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::string ownPath() { return fs::read_symlink("/proc/self/exe").string(); }

// The rule store at rest with this program's own path trusted: the children that only hold
// connections are forks of it.
void trustOwnPath(const ScratchProgram& scratch) {
    const std::string path = (scratch.program() / "Data" / "Firewall.qvl").string();
    std::ofstream(path, std::ios::binary) << "[RULES]\r\n" << ownPath() << "=2\r\n";
    cipher::CryptFile(path, path, ui::kDataFileKey, "");
}

int listenOnLoopback(uint16_t& port) {
    const int l = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(l, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(l, 4096) != 0) return -1;
    ::getsockname(l, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return l;
}

int connectTo(uint16_t port) {
    const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    return ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 ? c : -1;
}

bool readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

std::string readLine(int fd, int ms) {
    std::string line;
    char c;
    while (readable(fd, ms) && ::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

// The sandbox has no route out: the person answers the connection check's question whether to
// go on without the internet with Yes.
struct GoOnOffline {
    forms::ScriptedPrompter prompter;
    GoOnOffline() {
        prompter.answers = {forms::vbYes};
        forms::setPrompter(&prompter);
    }
    ~GoOnOffline() { forms::setPrompter(nullptr); }
};

double percentileOf(const std::vector<double>& v, double p) { return app::testing::percentile(v, p); }

// --- latency ---------------------------------------------------------------------------------

// The launcher: a child of the program's process, started before the program. Once told "go"
// it starts the applications one by one, measures each one's stop, ends it, and at last says
// "done" with the figures.
[[noreturn]] void launcher(int goFd, int doneFd, const Options& o, const fs::path& apps) {
    sigset_t chld;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &chld, nullptr);
    const int children = ::signalfd(-1, &chld, SFD_CLOEXEC | SFD_NONBLOCK);
    uint16_t port = 0;
    const int listener = listenOnLoopback(port);
    readLine(goFd, -1);
    ::usleep(1000 * 1000);  // the first passes over the quiet machine

    std::mt19937 random(7);
    std::vector<double> latencies;
    int neverStopped = 0;
    for (int i = 0; i < o.apps; ++i) {
        const fs::path copy = apps / ("app" + std::to_string(i));
        fs::copy_file(QV_LOOPBACK_APP, copy, fs::copy_options::overwrite_existing);
        ::chmod(copy.c_str(), 0755);
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::sigprocmask(SIG_UNBLOCK, &chld, nullptr);
            ::dup2(out[1], 1);
            const std::string portText = std::to_string(port);
            ::execl(copy.c_str(), copy.c_str(), portText.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        const int server = readable(listener, 2000) ? ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC) : -1;
        const std::string said = readLine(out[0], 2000);
        const int64_t connectedAt = said.rfind("connected ", 0) == 0 ? std::atoll(said.c_str() + 10) : -1;
        int64_t stoppedAt = -1;
        const int64_t deadline = monotonicNs() + 3000000000LL;
        while (stoppedAt < 0 && monotonicNs() < deadline) {
            signalfd_siginfo info;
            if (readable(children, 5)) {
                while (::read(children, &info, sizeof info) == sizeof info) {
                }
            }
            siginfo_t st{};
            if (::waitid(P_PID, static_cast<id_t>(pid), &st, WSTOPPED | WEXITED | WNOHANG) == 0 && st.si_pid == pid) {
                if (st.si_code == CLD_STOPPED) stoppedAt = monotonicNs();
                else break;  // it ended instead
            }
        }
        if (connectedAt > 0 && stoppedAt > 0) latencies.push_back(double(stoppedAt - connectedAt) / 1e6);
        else ++neverStopped;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        if (server >= 0) ::close(server);
        ::close(out[0]);
        fs::remove(copy);
        ::usleep(static_cast<useconds_t>(50000 + random() % 200000));
    }
    const double p99 = percentileOf(latencies, 0.99);
    std::printf("LinuxHost, appearance to stop: %zu applications, %d never stopped; p50 %.0f ms, p99 %.0f ms, "
                "max %.0f ms; p99 / 300 ms = %.2f\n",
                latencies.size(), neverStopped, percentileOf(latencies, 0.5), p99, percentileOf(latencies, 1.0),
                p99 / 300.0);
    std::fflush(stdout);
    const char done[] = "done\n";
    [[maybe_unused]] ssize_t n = ::write(doneFd, done, sizeof done - 1);
    ::_exit(0);
}

int latencyRun(const Options& o) {
    ScratchProgram scratch("qvlat");
    if (!scratch.laidOut()) return 2;
    trustOwnPath(scratch);
    const fs::path apps = scratch.root() / "apps";
    fs::create_directories(apps);
    int go[2], done[2];
    if (::pipe2(go, O_CLOEXEC) != 0 || ::pipe2(done, O_CLOEXEC) != 0) return 2;
    const pid_t child = ::fork();
    if (child == 0) launcher(go[0], done[1], o, apps);

    GoOnOffline person;
    host::LinuxHost machine;
    HeadlessRun run(scratch, machine);
    StartWatch watch;
    app::testing::AlertResponder responder(steadyMs, 150);
    gui::WindowSystem& ws = gui::windows();
    int descriptorsBefore = -1;
    ws.setTimer(0, 0, 20, [&](gui::HWnd, std::uintptr_t, std::int64_t) {
        if (!watch.inTray()) return;
        if (descriptorsBefore < 0) {
            descriptorsBefore = app::testing::sampleThisProcess(0).openDescriptors;
            [[maybe_unused]] ssize_t n = ::write(go[1], "go\n", 3);
        }
        responder.step();
    });
    int descriptorsAfter = -1;
    gui::ReadableWatch finished(done[0], [&] {
        char buf[16];
        while (readable(done[0], 0) && ::read(done[0], buf, sizeof buf) > 0) {
        }
        // Every alert answered first: the last application's waits a little.
        if (descriptorsAfter >= 0) return;
        ws.setTimer(0, 0, 1000, [&](gui::HWnd, std::uintptr_t id, std::int64_t) {
            ws.killTimer(0, id);
            descriptorsAfter = app::testing::sampleThisProcess(0).openDescriptors;
            ::raise(SIGTERM);
        });
        descriptorsAfter = 0;
    });
    const int code = run.run();
    ::waitpid(child, nullptr, 0);
    std::printf("LinuxHost, the program's descriptors: %d before the applications, %d after them\n", descriptorsBefore,
                descriptorsAfter);
    return code;
}

// --- idle ------------------------------------------------------------------------------------

// A child holding count loopback connections (both ends) until its parent goes.
pid_t holder(int count) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    uint16_t port = 0;
    const int l = listenOnLoopback(port);
    std::vector<int> held;
    for (int i = 0; i < count; ++i) {
        const int c = connectTo(port);
        const int s = ::accept4(l, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0 || s < 0) ::_exit(1);
        held.push_back(c);
        held.push_back(s);
    }
    for (;;) ::pause();
}

double cpuSeconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int idleRun(const Options& o) {
    ScratchProgram scratch("qvidle");
    if (!scratch.laidOut()) return 2;
    trustOwnPath(scratch);
    // Ten children of a hundred connections each (a thousand descriptors would pass the usual
    // limit of one process).
    std::vector<pid_t> holders;
    for (int left = o.connections; left > 0; left -= 100) holders.push_back(holder(std::min(left, 100)));

    GoOnOffline person;
    host::LinuxHost machine;
    HeadlessRun run(scratch, machine);
    StartWatch watch;
    gui::WindowSystem& ws = gui::windows();
    int64_t measureFrom = -1;
    double cpuFrom = 0;
    std::size_t rows = 0;
    ws.setTimer(0, 0, 100, [&](gui::HWnd, std::uintptr_t id, std::int64_t) {
        if (!watch.inTray()) return;
        const int64_t now = steadyMs();
        // Five seconds for the first passes over the held connections, then the measure.
        if (measureFrom < 0 && now - watch.trayAt >= 5000) {
            measureFrom = now;
            cpuFrom = cpuSeconds();
            rows = machine.tcpTable().size();
        }
        if (measureFrom < 0 || now - measureFrom < o.idleSeconds * 1000) return;
        ws.killTimer(0, id);
        const double wall = double(now - measureFrom) / 1000.0;
        const double share = (cpuSeconds() - cpuFrom) / wall;
        const double rss = double(app::testing::sampleThisProcess(0).residentBytes) / (1024.0 * 1024.0);
        std::printf("LinuxHost, idle in the tray with %d connections held (%zu rows of the TCP table): CPU %.2f %% of a "
                    "core over %.0f s; / 2 %% = %.2f\n",
                    o.connections, rows, share * 100.0, wall, share * 100.0 / 2.0);
        std::printf("LinuxHost, resident memory then: %.1f MiB; / 40 MiB = %.2f\n", rss, rss / 40.0);
        std::printf("LinuxHost, start to tray icon without the splash: %lld ms (the splash's own %lld ms)\n",
                    (long long)watch.toTrayWithoutSplash(), (long long)(watch.splashGoneAt - watch.splashShownAt));
        std::fflush(stdout);
        ::raise(SIGTERM);
    });
    const int code = run.run();
    for (pid_t h : holders) {
        ::kill(h, SIGKILL);
        ::waitpid(h, nullptr, 0);
    }
    return code;
}

bool option(const char* arg, const char* name, int& value) {
    const std::string prefix = std::string("--") + name + "=";
    if (std::string(arg).rfind(prefix, 0) != 0) return false;
    value = std::atoi(arg + prefix.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (!option(argv[i], "apps", o.apps) && !option(argv[i], "connections", o.connections) &&
            !option(argv[i], "idle-seconds", o.idleSeconds)) {
            std::fprintf(stderr, "usage: linux_figures [--apps=N] [--connections=N] [--idle-seconds=N]\n");
            return 2;
        }
    }
    int status = 0;
    for (int (*body)(const Options&) : {latencyRun, idleRun}) {
        const host::SandboxRun r = host::runInSandbox([&] { return body(o); }, 900);
        if (!r.ran) {
            std::printf("no sandbox could be made: %s\n", r.unavailable.c_str());
            return 77;
        }
        if (r.exitCode != 0) {
            std::printf("a sandboxed run ended with %d\n", r.exitCode);
            status = 1;
        }
    }
    return status;
}
