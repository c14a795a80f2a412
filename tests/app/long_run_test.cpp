// The whole program for a minute on a churning simulated machine, on the real clock: it does not
// crash, every pass it was asked for completes, its descriptors and memory stop growing once it
// has warmed up, and every process it suspended runs again by the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/app/harness/long_run.h"

namespace qv::app {
namespace {

using testing::LongRunReport;
using testing::ProcessSample;

// The largest number of descriptors after fromMs, less the number then.
int64_t descriptorGrowthAfter(const std::vector<ProcessSample>& samples, int64_t fromMs) {
    const int64_t then = testing::floorOf(samples, fromMs, fromMs + 1000, testing::descriptorsOf);
    int64_t most = then;
    for (const ProcessSample& s : samples)
        if (s.atMs >= fromMs) most = std::max<int64_t>(most, s.openDescriptors);
    return then < 0 ? -1 : most - then;
}

TEST(LongRun, AMinuteOfChurnWithEveryAlertAnswered) {
    testing::LongRunOptions options;
    options.seconds = 60;
    const LongRunReport r = testing::runLongRun(options);

    ASSERT_EQ(r.exitCode, 0);
    ASSERT_GE(r.trayIconMs, 0) << "the program reached the tray";
    ASSERT_GE(r.samples.size(), 60u);

    // The churn happened, and the program acted on it. The machine moves on the program's own
    // loop, so a slower build churns less.
    const double pace = testing::workPace();
    EXPECT_GE(r.churn.opened, 5000u * pace);
    EXPECT_GT(r.churn.closedByProgram, 100u);
    EXPECT_GT(r.churn.suspended, 20u);
    EXPECT_GT(r.churn.endedByProgram, 20u);
    EXPECT_GT(r.answers.trusted + r.answers.blocked + r.answers.terminated, 20u);
    EXPECT_GT(r.answers.serviceAlerts, 5u);

    // Every pass asked for began after the request and ran to its end.
    EXPECT_GT(r.passesCompleted, 200u * pace);
    EXPECT_EQ(r.passesCompleted, r.passesBegun);
    EXPECT_EQ(r.askedWhenLastCompletedBegan, r.passesAsked);

    // Every process the program suspended runs again, unless it was ended; and the program holds
    // no process beyond those its open alerts ask about (a process a person ended while frozen
    // is let go when its alert is answered).
    EXPECT_GT(r.churn.endedWhileHeld, 2u);
    EXPECT_GE(r.churn.resumed + r.churn.endedByProgram + r.churn.endedWhileHeld, r.churn.suspended);
    EXPECT_EQ(r.heldBeyondAlerts, 0u);
    EXPECT_EQ(r.heldByLedger, 0u);
    EXPECT_EQ(r.suspendedThreads, 0u);
    EXPECT_EQ(r.heldByEngine, 0u);

    // Warmed up after 20 seconds in the tray: no descriptor more from then on, and the floor of
    // the heap over the last 15 seconds less than two megabytes above its floor over the 15
    // seconds from then on: a leak of a few hundred bytes per connection, or of anything per
    // alert window, is above that. The heap swings by some 4 MB with the alert windows open at a
    // sample's moment, and on a loaded machine more of them stay open longer, which lifts a floor
    // of fifteen samples by up to half that. Resident memory is not judged over one minute: it
    // steps up once whenever that swing reaches a new high and the allocator keeps the pages,
    // which is not growth; the ten-minute run under bench/app measures it.
    const int64_t end = r.samples.back().atMs + 1;
    EXPECT_EQ(descriptorGrowthAfter(r.samples, 20000), 0);
    using testing::floorOf;
    EXPECT_LT(floorOf(r.samples, end - 15000, end, testing::heapOf) - floorOf(r.samples, 20000, 35000, testing::heapOf),
              2 * 1024 * 1024);
}

}  // namespace
}  // namespace qv::app
