// LinuxHost with 1,000 loopback connections open inside a sandbox of its own namespaces: one TCP
// table read, its stamp, one interface table read, one netstat text with owners, and the system's
// `ss -tnp` run as a command over the same connections; beside them what the kernel alone takes to
// produce the socket dump and the procfs list. Prints the table read against its 2 ms target and
// the netstat text against the command, as ratios.
#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/linux/linux_host.h"
#include "platform/host/linux/proc_files.h"
#include "platform/host/linux/sandbox.h"
#include "platform/host/linux/tcp_dump.h"

using namespace qv::host;

namespace {

constexpr int kHolders = 4;
constexpr int kConnectionsEach = 250;

// A process holding kConnectionsEach connections (both ends) to its own listener.
pid_t startHolder() {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    pid_t pid = ::fork();
    if (pid != 0) {
        ::close(ready[1]);
        char c = 0;
        bool ok = ::read(ready[0], &c, 1) == 1 && c == '+';
        ::close(ready[0]);
        return ok ? pid : -1;
    }
    ::close(ready[0]);
    int l = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(l, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(l, 512) != 0 ||
        ::getsockname(l, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        ::_exit(1);
    for (int i = 0; i < kConnectionsEach; ++i) {
        int c = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::accept(l, nullptr, nullptr) < 0)
            ::_exit(1);
    }
    ssize_t ignored = ::write(ready[1], "+", 1);
    (void)ignored;
    for (;;) ::pause();
}

LinuxHost& host() {
    static LinuxHost h;
    return h;
}

void BM_TcpTableRead(benchmark::State& state) {
    std::vector<TcpRow> rows;
    for (auto _ : state) {
        host().readTcpTable(rows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_TcpTableRead)->Unit(benchmark::kMillisecond);

// The cheap check the passes make before they read the table: it changes whenever the row count
// may have.
void BM_TcpTableStamp(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(host().tcpTableStamp());
}
BENCHMARK(BM_TcpTableStamp)->Unit(benchmark::kMicrosecond);

// The interface table of the main window's 10 ms tick, when no interface changed.
void BM_InterfaceTableUnchanged(benchmark::State& state) {
    host().interfaceTable();
    for (auto _ : state) benchmark::DoNotOptimize(host().interfaceTable());
}
BENCHMARK(BM_InterfaceTableUnchanged)->Unit(benchmark::kMicrosecond);

// One dump of every TCP socket of the netlink socket's network namespace, received and thrown
// away; false when the kernel gives none.
bool rawDump(int fd, std::vector<char>& buffer) {
    if (sockdiag::sendDumpRequest(fd, 1) != 0) return false;
    for (;;) {
        ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (n <= 0) return false;
        int left = static_cast<int>(n);
        for (auto* h = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(h, left); h = NLMSG_NEXT(h, left)) {
            if (h->nlmsg_type == NLMSG_DONE) return true;
            if (h->nlmsg_type == NLMSG_ERROR) return false;
        }
    }
}

void dumpLoop(benchmark::State& state, int fd) {
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        if (fd < 0 || !rawDump(fd, buffer)) {
            state.SkipWithError("no socket diagnostics");
            break;
        }
    }
    if (fd >= 0) ::close(fd);
}

// What the kernel alone takes to produce the dump the table read decodes.
void BM_KernelDumpOnly(benchmark::State& state) {
    dumpLoop(state, ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
}
BENCHMARK(BM_KernelDumpOnly)->Unit(benchmark::kMillisecond);

// The same dump in a network namespace without any socket: the kernel still walks its
// machine-wide connection hash, so this is the least any table read can take here.
void BM_KernelDumpEmptyNamespace(benchmark::State& state) {
    // A netlink socket answers for the namespace it was made in; a thread of its own enters the
    // new namespace, so the rest of the benchmark stays where the connections are.
    int fd = -1;
    std::thread([&] {
        if (::unshare(CLONE_NEWNET) == 0) fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    }).join();
    dumpLoop(state, fd);
}
BENCHMARK(BM_KernelDumpEmptyNamespace)->Unit(benchmark::kMillisecond);

// The text lists of procfs, read whole: what the table read would cost without the dump.
void BM_ProcfsTcpListsOnly(benchmark::State& state) {
    std::string buffer;
    for (auto _ : state) {
        qv::host::procfs::readWholeFile("/proc/net/tcp", buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_ProcfsTcpListsOnly)->Unit(benchmark::kMillisecond);

void BM_NetstatWithOwners(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        NetstatResult r = host().runNetstat();
        bytes = r.output.size();
        benchmark::DoNotOptimize(r.output.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_NetstatWithOwners)->Unit(benchmark::kMillisecond);

void BM_SsCommand(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        FILE* p = ::popen("ss -tnp 2>/dev/null", "r");
        if (!p) {
            state.SkipWithError("ss could not be started");
            return;
        }
        char buf[65536];
        bytes = 0;
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) bytes += n;
        if (::pclose(p) != 0 || bytes == 0) {
            state.SkipWithError("ss failed (is iproute2 installed?)");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SsCommand)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the comparison printed at the end.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (!r.error_occurred && r.iterations > 0)
                seconds[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

int runBenchmarks(int argc, char** argv) {
    std::vector<pid_t> holders;
    for (int i = 0; i < kHolders; ++i) {
        pid_t pid = startHolder();
        if (pid < 0) {
            std::fprintf(stderr, "could not open the loopback connections\n");
            return 1;
        }
        holders.push_back(pid);
    }
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& s = reporter.seconds;
    auto has = [&](const char* name) { return s.count(name) != 0; };
    std::printf("\n%d loopback connections:\n", kHolders * kConnectionsEach);
    if (has("BM_TcpTableRead")) {
        std::printf("  the table read takes %.2fx its 2 ms target\n", s["BM_TcpTableRead"] / 0.002);
        if (has("BM_KernelDumpOnly"))
            std::printf("  the table read takes %.2fx the time the kernel takes to produce its dump\n",
                        s["BM_TcpTableRead"] / s["BM_KernelDumpOnly"]);
        if (has("BM_KernelDumpEmptyNamespace"))
            std::printf("  the kernel's dump of a namespace without sockets alone takes %.2fx the 2 ms target\n",
                        s["BM_KernelDumpEmptyNamespace"] / 0.002);
        if (has("BM_TcpTableStamp"))
            std::printf("  the table stamp takes 1/%.0f of the table read\n",
                        s["BM_TcpTableRead"] / s["BM_TcpTableStamp"]);
        if (has("BM_ProcfsTcpListsOnly"))
            std::printf("  the table read takes %.2fx the time of reading procfs net/tcp alone\n",
                        s["BM_TcpTableRead"] / s["BM_ProcfsTcpListsOnly"]);
    }
    if (has("BM_NetstatWithOwners") && has("BM_SsCommand"))
        std::printf("  netstat text with owners is %.2fx as fast as `ss -tnp` (target: at least 2x)\n",
                    s["BM_SsCommand"] / s["BM_NetstatWithOwners"]);
    for (pid_t pid : holders) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    SandboxRun run = runInSandbox([&] { return runBenchmarks(argc, argv); }, 600);
    if (!run.ran) {
        std::fprintf(stderr, "no namespaces for the benchmark: %s\n", run.unavailable.c_str());
        return 1;
    }
    return run.exitCode;
}
