#include "tests/app/harness/long_run.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "cipher/crypt_file.h"
#include "cipher/ultra_state.h"
#include "engine/poll_pass.h"
#include "engine/process_control.h"
#include "platform/forms/instances.h"
#include "platform/gui/sound.h"
#include "platform/gui/window_system.h"
#include "tests/app/harness/headless_run.h"
#include "tests/app/harness/start_watch.h"
#include "ui/main/store_files.h"
#include "ui/windows/frm_alert.h"

namespace qv::app::testing {

namespace {

// Sounds are counted, not played: the run makes many alerts a second.
struct CountingSounds final : gui::SoundPlayer {
    std::size_t played = 0;
    bool play(const std::string&, std::uint32_t) override {
        ++played;
        return true;
    }
};

// The rules the machine starts with, in the rule store as the program keeps it at rest.
void storeRules(const ScratchProgram& scratch, const ChurnMachine& machine) {
    const std::string path = (scratch.program() / "Data" / "Firewall.qvl").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << "[RULES]\r\n";
        for (const auto& [app, action] : machine.rules()) out << app << "=" << action << "\r\n";
    }
    cipher::CryptFile(path, path, ui::kDataFileKey, "");
}

}  // namespace

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(p * static_cast<double>(values.size()));
    const std::size_t at = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
    return values[std::min(at, values.size() - 1)];
}

LongRunReport runLongRun(const LongRunOptions& options) {
    LongRunReport report;
    ScratchProgram scratch(options.prefix);
    if (!scratch.laidOut()) return report;
    ChurnMachine machine(steadyMs, options.opensPerSecond, options.seed);
    storeRules(scratch, machine);
    AlertResponder responder(steadyMs, options.answerDelayMs);
    CountingSounds sounds;
    gui::ScopedSoundPlayer useSounds(sounds);

    HeadlessRun run(scratch, machine.sim());
    gui::WindowSystem& ws = gui::windows();
    StartWatch watch;

    // The machine and the person start once the program lives in the tray.
    auto inTray = [&] { return watch.inTray(); };
    std::vector<std::uintptr_t> timers;
    timers.push_back(ws.setTimer(0, 0, 10, [&](gui::HWnd, std::uintptr_t, std::int64_t) {
        if (inTray()) machine.step();
    }));
    timers.push_back(ws.setTimer(0, 0, 20, [&](gui::HWnd, std::uintptr_t, std::int64_t) {
        if (inTray()) responder.step();
    }));
    bool endAsked = false;
    // A sample a second, taken at the loop's top: not while a pass or a cipher run, which let
    // the loop run in their midst, holds its files open and its buffers.
    int64_t nextSample = 0;
    timers.push_back(ws.setTimer(0, 0, 50, [&](gui::HWnd, std::uintptr_t, std::int64_t) {
        if (!inTray() || endAsked || engine::pollState().running || cipher::ULTRA.Running) return;
        const int64_t sinceTray = steadyMs() - watch.trayAt;
        if (sinceTray < nextSample) return;
        nextSample += 1000;
        report.samples.push_back(sampleThisProcess(sinceTray));
        const std::size_t engineHeld = engine::SuspendedProcesses().size();
        std::size_t alerts = 0;
        for (forms::Form* f : forms::LoadedForms()) alerts += dynamic_cast<ui::frmAlert*>(f) != nullptr ? 1 : 0;
        if (engineHeld > alerts) report.heldBeyondAlerts = std::max(report.heldBeyondAlerts, engineHeld - alerts);
        if (sinceTray < options.seconds * 1000) return;
        endAsked = true;
        ::raise(SIGTERM);
    }));

    report.exitCode = run.run();
    for (std::uintptr_t id : timers) ws.killTimer(0, id);

    if (watch.splashGoneAt >= 0) report.splashGoneMs = watch.splashGoneAt - watch.startedAt;
    if (watch.trayAt >= 0) report.trayIconMs = watch.trayAt - watch.startedAt;
    if (watch.splashShownAt >= 0 && watch.splashGoneAt >= 0) report.splashMs = watch.splashGoneAt - watch.splashShownAt;
    const engine::PollState& passes = engine::pollState();
    report.passesAsked = passes.passesAsked;
    report.passesBegun = passes.passesBegun;
    report.passesCompleted = passes.passesCompleted;
    report.askedWhenLastCompletedBegan = passes.askedWhenLastCompletedBegan;
    report.churn = machine.counts();
    report.answers = responder.counts();
    report.suspendLatencies = machine.suspendLatencies();
    report.terminateLatencies = machine.terminateLatencies();
    report.heldByLedger = machine.held().size();
    for (const auto& c : machine.sim().threadSnapshot())
        report.suspendedThreads += machine.sim().suspendCount(c.threadId) > 0 ? 1 : 0;
    report.heldByEngine = engine::SuspendedProcesses().size();
    report.soundsPlayed = sounds.played;
    report.said = run.said();
    return report;
}

}  // namespace qv::app::testing
