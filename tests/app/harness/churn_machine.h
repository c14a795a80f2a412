#pragma once
// A simulated machine under churn: 20 applications whose processes start, open and close
// connections (about 100 of each a second together) and end, to be started again as new
// processes. Their rules are mixed: six have none (Ask; each new process of theirs is a newly
// installed program with a path of its own, so the program asks about every one), four are
// Trusted, four Blocked, four Terminated, and two Trusted servers take connections on a port the
// guard store lists as dangerous. A process the program holds suspended does nothing: it opens
// and closes nothing and does not end until it runs again.
//
// The machine hears through SimHost what the program does to its processes: it measures, for
// each process the program stops, the time from the process's first connection to its
// suspension (an application without a rule) or its end (a Terminate rule), and it keeps the
// ledger of the processes held suspended.
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/host/sim/sim_host.h"

namespace qv::app::testing {

class ChurnMachine {
public:
    using Clock = std::function<int64_t()>;  // milliseconds, steady
    // opensPerSecond: connections opened a second (as many close); the machine steps every 10 ms.
    ChurnMachine(Clock nowMs, int opensPerSecond = 100, uint64_t seed = 1);
    ChurnMachine(const ChurnMachine&) = delete;
    ChurnMachine& operator=(const ChurnMachine&) = delete;

    host::SimHost& sim() { return sim_; }
    // The rule store's "RULES" entries the run starts with (path, action).
    std::vector<std::pair<std::string, std::string>> rules() const;

    // One 10 ms step of the machine's life.
    void step();

    struct Counts {
        uint64_t opened = 0;
        uint64_t closedByApplications = 0;  // the application closed it
        uint64_t closedByProgram = 0;       // closed, or gone with a process the program ended
        uint64_t processesStarted = 0;
        uint64_t processesEnded = 0;        // ended on their own
        uint64_t endedByProgram = 0;
        uint64_t endedWhileHeld = 0;        // by a person, while the program held it
        uint64_t suspended = 0;             // times a process was suspended
        uint64_t resumed = 0;
    };
    const Counts& counts() const { return counts_; }
    // Milliseconds from a process's first connection to its suspension (applications without a
    // rule) and to its end (Terminate rule).
    const std::vector<double>& suspendLatencies() const { return suspendLatencies_; }
    const std::vector<double>& terminateLatencies() const { return terminateLatencies_; }
    // Processes suspended now (the ledger kept from SimHost's events).
    const std::set<uint32_t>& held() const { return held_; }
    // Connections open now.
    std::size_t openConnections() const { return sim_.connections().size(); }

    enum class Kind { Ask, Trust, Block, Terminate, Server };

private:
    struct Slot {
        Kind kind = Kind::Ask;
        int number = 0;       // 0..19
        uint32_t pid = 0;     // 0: no process now
        int generation = 0;   // processes started so far
        int64_t endsAt = 0;   // when the process ends on its own
        int64_t startsAt = 0; // when the next process starts (while pid is 0)
        unsigned nextPort = 0;
        std::string path;
    };
    struct Connection {
        int slot;
        int64_t closesAt;
    };
    struct ProcessInfo {
        int slot;
        int64_t firstConnection = -1;
        bool measured = false;
        int64_t endsWhileHeldAt = -1;  // when a person ends it, frozen
    };

    void startProcess(Slot& s, int64_t now);
    void endProcess(Slot& s);
    void openConnection(Slot& s, int64_t now);
    bool runs(const Slot& s) const;
    void heard(uint32_t pid, host::SimHost::ProcessEvent event);
    void measure(uint32_t pid, Kind expected, std::vector<double>& into);
    std::string pathOf(const Slot& s) const;

    Clock now_;
    std::mt19937_64 random_;
    host::SimHost sim_;
    std::vector<Slot> slots_;
    using Endpoints = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>;
    std::map<Endpoints, Connection> connections_;
    std::map<uint32_t, ProcessInfo> processes_;
    uint32_t nextPid_ = 10000;
    double opensPerStep_;
    double carry_ = 0;  // the part of a connection left to open in a later step
    Counts counts_;
    std::vector<double> suspendLatencies_;
    std::vector<double> terminateLatencies_;
    std::set<uint32_t> held_;
};

}  // namespace qv::app::testing
