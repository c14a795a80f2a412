#pragma once
// The whole program in this process, headless, on the real clock, as main() starts it, over the
// churning simulated machine (churn_machine.h) for a given time after its tray icon appeared,
// with every alert answered by the scripted responder; then ended by SIGTERM. What the run
// showed is reported for the caller to judge: a test checks it, a benchmark prints it.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/app/harness/alert_responder.h"
#include "tests/app/harness/churn_machine.h"
#include "tests/app/harness/process_samples.h"

namespace qv::app::testing {

struct LongRunReport {
    int exitCode = -1;
    // Milliseconds from the start of the run to the splash's end and to the tray icon, and the
    // splash's own time (shown to gone).
    int64_t splashGoneMs = -1;
    int64_t trayIconMs = -1;
    int64_t splashMs = -1;
    // One sample at the tray icon, then one a second; atMs counts from the tray icon.
    std::vector<ProcessSample> samples;
    // The engine's pass counts at the end.
    uint64_t passesAsked = 0, passesBegun = 0, passesCompleted = 0, askedWhenLastCompletedBegan = 0;
    ChurnMachine::Counts churn;
    AlertResponder::Counts answers;
    std::vector<double> suspendLatencies, terminateLatencies;  // ms
    // At the end: processes the machine's ledger still holds suspended, threads SimHost shows
    // suspended, and processes the engine still counts as held.
    std::size_t heldByLedger = 0, suspendedThreads = 0, heldByEngine = 0;
    // The most processes the engine counted as held beyond the connection alerts open (each
    // hold belongs to an alert until it is answered), over the samples.
    std::size_t heldBeyondAlerts = 0;
    std::size_t soundsPlayed = 0;
    std::vector<std::string> said;  // what the program said to the person who started it
};

struct LongRunOptions {
    int seconds = 60;          // of churn after the tray icon
    int answerDelayMs = 150;   // how long the responder lets an alert wait
    int opensPerSecond = 100;
    uint64_t seed = 1;
    std::string prefix = "qvlong";  // of the scratch folder
};

LongRunReport runLongRun(const LongRunOptions& options);

// The value below which the share p of the values lie (p from 0 to 1); -1 for none.
double percentile(std::vector<double> values, double p);

}  // namespace qv::app::testing
