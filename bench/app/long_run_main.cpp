// The long run by hand: the whole program in this process on the churning simulated machine for
// the given seconds after its tray icon appeared (600 by default), then its figures:
//   long_run [--seconds=N] [--answer-delay=MS] [--opens=N] [--seed=N] [--samples=1]
// It prints what the run did, the latency from a connection's appearance to its process being
// stopped, the start to the tray icon without the splash, the descriptors and memory at the
// first minute and at the end with their growth over the rest of the run (--samples=1: every
// second's sample too), and PASS or FAIL for
// the checks of the long run. Exit code 0 when every check holds.
#include <algorithm>
#include <cstdio>
#include <vector>
#include <cstdlib>
#include <string>

#include "tests/app/harness/long_run.h"

namespace {

using qv::app::testing::LongRunReport;
using qv::app::testing::percentile;
using qv::app::testing::ProcessSample;

bool option(const char* arg, const char* name, long& value) {
    const std::string prefix = std::string("--") + name + "=";
    if (std::string(arg).rfind(prefix, 0) != 0) return false;
    value = std::strtol(arg + prefix.size(), nullptr, 10);
    return true;
}

double mib(int64_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv) {
    qv::app::testing::LongRunOptions o;
    o.seconds = 600;
    bool printSamples = false;
    for (int i = 1; i < argc; ++i) {
        long v = 0;
        if (option(argv[i], "seconds", v)) o.seconds = int(v);
        else if (option(argv[i], "answer-delay", v)) o.answerDelayMs = int(v);
        else if (option(argv[i], "opens", v)) o.opensPerSecond = int(v);
        else if (option(argv[i], "seed", v)) o.seed = uint64_t(v);
        else if (option(argv[i], "samples", v)) printSamples = v != 0;
        else {
            std::fprintf(stderr, "usage: long_run [--seconds=N] [--answer-delay=MS] [--opens=N] [--seed=N] [--samples=1]\n");
            return 2;
        }
    }
    const LongRunReport r = qv::app::testing::runLongRun(o);
    if (printSamples)
        for (const ProcessSample& s : r.samples)
            std::printf("sample %6.1f s: %d descriptors, resident %.2f MiB, heap %.2f MiB\n", double(s.atMs) / 1000.0,
                        s.openDescriptors, mib(s.residentBytes), mib(s.heapBytes));
    for (const std::string& line : r.said) std::printf("program said: %s\n", line.c_str());

    std::printf("run: %d s of churn after the tray icon, exit code %d\n", o.seconds, r.exitCode);
    std::printf("churn: %llu opened, %llu closed by applications, %llu closed by the program; %llu processes "
                "started, %llu ended on their own, %llu ended by the program\n",
                (unsigned long long)r.churn.opened, (unsigned long long)r.churn.closedByApplications,
                (unsigned long long)r.churn.closedByProgram, (unsigned long long)r.churn.processesStarted,
                (unsigned long long)r.churn.processesEnded, (unsigned long long)r.churn.endedByProgram);
    std::printf("alerts answered: %llu trusted, %llu blocked, %llu terminated, %llu closed without an action; "
                "%llu dangerous-port alerts\n",
                (unsigned long long)r.answers.trusted, (unsigned long long)r.answers.blocked,
                (unsigned long long)r.answers.terminated, (unsigned long long)r.answers.unanswered,
                (unsigned long long)r.answers.serviceAlerts);
    std::printf("passes: %llu asked, %llu begun, %llu completed; the last completed began after request %llu\n",
                (unsigned long long)r.passesAsked, (unsigned long long)r.passesBegun,
                (unsigned long long)r.passesCompleted, (unsigned long long)r.askedWhenLastCompletedBegan);
    std::printf("suspended %llu times, resumed %llu, %llu ended by a person while held; held at the end: ledger %zu, "
                "machine threads %zu, engine %zu; most held by the engine beyond its open alerts %zu\n",
                (unsigned long long)r.churn.suspended, (unsigned long long)r.churn.resumed,
                (unsigned long long)r.churn.endedWhileHeld, r.heldByLedger, r.suspendedThreads, r.heldByEngine,
                r.heldBeyondAlerts);

    const double p99 = percentile(r.suspendLatencies, 0.99);
    std::printf("appearance to suspension: %zu samples, p50 %.0f ms, p99 %.0f ms, max %.0f ms; p99 / 300 ms = %.2f\n",
                r.suspendLatencies.size(), percentile(r.suspendLatencies, 0.5), p99,
                percentile(r.suspendLatencies, 1.0), p99 / 300.0);
    const double t99 = percentile(r.terminateLatencies, 0.99);
    std::printf("appearance to end (Terminate rule): %zu samples, p50 %.0f ms, p99 %.0f ms, max %.0f ms; "
                "p99 / 300 ms = %.2f\n",
                r.terminateLatencies.size(), percentile(r.terminateLatencies, 0.5), t99,
                percentile(r.terminateLatencies, 1.0), t99 / 300.0);
    auto tail = [](const char* what, std::vector<double> v) {
        std::sort(v.rbegin(), v.rend());
        std::printf("  slowest %s:", what);
        for (std::size_t i = 0; i < v.size() && i < 8; ++i) std::printf(" %.0f", v[i]);
        std::printf(" ms\n");
    };
    tail("suspensions", r.suspendLatencies);
    tail("ends", r.terminateLatencies);
    std::printf("start to tray icon: %lld ms, the splash's own %lld ms, without it %lld ms\n",
                (long long)r.trayIconMs, (long long)r.splashMs, (long long)(r.trayIconMs - r.splashMs));

    bool ok = r.exitCode == 0 && r.passesCompleted == r.passesBegun && r.askedWhenLastCompletedBegan == r.passesAsked &&
              r.heldByLedger == 0 && r.suspendedThreads == 0 && r.heldByEngine == 0 && r.heldBeyondAlerts == 0;
    // The first minute warms the program up; growth is what the rest of the run adds: the middle
    // of resident memory and the floor of the heap over the last minute against the minute after
    // the first, and any descriptor more than at the first minute.
    if (!r.samples.empty()) {
        using qv::app::testing::floorOf;
        using qv::app::testing::medianOf;
        const int64_t end = r.samples.back().atMs + 1;
        const int64_t from = std::min<int64_t>(60000, end / 2);
        const int64_t window = std::min<int64_t>(60000, (end - from) / 2);
        const int64_t fdsThen = floorOf(r.samples, from, from + 1000, qv::app::testing::descriptorsOf);
        int64_t fdsMost = fdsThen;
        for (const ProcessSample& s : r.samples)
            if (s.atMs >= from) fdsMost = std::max<int64_t>(fdsMost, s.openDescriptors);
        const double rssThen = mib(medianOf(r.samples, from, from + window, qv::app::testing::residentOf));
        const double rssLast = mib(medianOf(r.samples, end - window, end, qv::app::testing::residentOf));
        const double heapThen = mib(floorOf(r.samples, from, from + window, qv::app::testing::heapOf));
        const double heapLast = mib(floorOf(r.samples, end - window, end, qv::app::testing::heapOf));
        std::printf("from %lld s on (windows of %lld s): descriptors %lld then, at most %lld; resident (middle) "
                    "%.2f then, %.2f at the end MiB; heap (floor) %.2f then, %.2f at the end MiB\n",
                    (long long)(from / 1000), (long long)(window / 1000), (long long)fdsThen, (long long)fdsMost,
                    rssThen, rssLast, heapThen, heapLast);
        std::printf("growth: %lld descriptors, resident %.2f MiB (/ 2 MiB = %.2f), heap %.2f MiB; resident at the "
                    "end / 40 MiB = %.2f\n",
                    (long long)(fdsMost - fdsThen), rssLast - rssThen, (rssLast - rssThen) / 2.0, heapLast - heapThen,
                    rssLast / 40.0);
        ok = ok && fdsMost <= fdsThen && rssLast - rssThen < 2.0;
    }
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
