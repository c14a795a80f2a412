/*
 * Implements the simulated machine's Host calls over plain containers: processes in a map plus a
 * vector that keeps their insertion order, threads and connections in vectors searched linearly,
 * and suspend counts in a map per thread. The builder calls fill these containers. The Host
 * overrides read them, and the suspend, resume, terminate and connection-delete calls also change
 * them and append to the record vectors while keepRecords_ is set. Thread and process control goes
 * through mayControlProcess first, and the listener is told only after the containers have been
 * updated.
 */
#include "platform/host/sim/sim_host.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/host/names.h"

namespace qv::host {

SimHost SimHost::withDefaultScenario() {
    SimHost h;
    std::string error;
    // The shipped scenario is checked by the tests; a broken one leaves an empty machine.
    h.loadScenario(defaultScenarioText(), &error);
    return h;
}

void SimHost::setOwnProcess(uint32_t processId, uint32_t parentId) {
    ownPid_ = processId;
    parentPid_ = parentId;
}

void SimHost::addProcess(uint32_t processId, std::string path, const std::vector<uint32_t>& threadIds) {
    // Only a new id is appended, so re-adding a process keeps its first position and processIds
    // never lists an id twice.
    if (!processes_.count(processId)) processOrder_.push_back(processId);
    processes_[processId] = std::move(path);
    // A thread already recorded under another process moves to this one, because addThread
    // reassigns its owner.
    for (uint32_t t : threadIds) addThread(t, processId);
}

void SimHost::addThread(uint32_t threadId, uint32_t processId) {
    // A thread id seen before changes owner instead of being added again, so addThread never
    // creates a second entry for an id.
    for (auto& t : threads_) {
        if (t.threadId == threadId) {
            t.ownerProcessId = processId;
            return;
        }
    }
    threads_.push_back({threadId, processId});
}

void SimHost::removeProcess(uint32_t processId) {
    processes_.erase(processId);
    std::erase(processOrder_, processId);
    // The suspend counts of the removed threads go too, so a reused thread id starts again at
    // count 0.
    std::erase_if(threads_, [&](const ThreadEntry& t) {
        if (t.ownerProcessId != processId) return false;
        suspendCounts_.erase(t.threadId);
        return true;
    });
    // Connections owned by the process are dropped; connections owned by other ids stay.
    std::erase_if(connections_, [&](const OwnedConnection& c) { return c.processId == processId; });
}

void SimHost::addConnection(const TcpRow& row, uint32_t processId) {
    for (auto& c : connections_) {
        // Identity is what sameEndpoints matches, so a row with matching endpoints replaces the
        // stored row and its owner.
        if (sameEndpoints(c.row, row)) {
            c = {row, processId};
            return;
        }
    }
    connections_.push_back({row, processId});
}

bool SimHost::removeConnection(const TcpRow& row) {
    // erase_if returns how many rows it removed, so the result is true when at least one row
    // matched.
    return std::erase_if(connections_, [&](const OwnedConnection& c) { return sameEndpoints(c.row, row); }) > 0;
}

void SimHost::addName(const std::string& name, uint32_t address) {
    // try_emplace keeps the first mapping. Names are keyed in lower case while the reverse map
    // keeps the spelling given: after addName("Host", a) and addName("host", b),
    // hostByName("HOST") gives a, and b answers "host" unless b already had a name.
    namesToAddresses_.try_emplace(base::LCase(name), address);
    addressesToNames_.try_emplace(address, name);
}

void SimHost::setFileModified(const std::string& path, const base::DateTime& when) {
    // Unlike addName, a later date for the same path (in any case) replaces the earlier one.
    fileDates_[base::LCase(path)] = when;
}

void SimHost::setNetstatFailure(NetstatResult::Failure failure, uint32_t errorCode) {
    netstatFailure_ = failure;
    netstatError_ = errorCode;
}

int SimHost::suspendCount(uint32_t threadId) const {
    auto it = suspendCounts_.find(threadId);
    // A missing entry means 0, since resumeThread erases entries that fall to zero.
    return it == suspendCounts_.end() ? 0 : it->second;
}

bool SimHost::isSuspended(uint32_t processId) const {
    // A process with no threads is never suspended.
    return std::any_of(threads_.begin(), threads_.end(), [&](const ThreadEntry& t) {
        return t.ownerProcessId == processId && suspendCount(t.threadId) > 0;
    });
}

bool SimHost::readTcpTable(std::vector<TcpRow>& rows) {
    ++tcpTableReads_;
    // The caller's earlier rows are cleared, so only current connections are returned.
    rows.clear();
    rows.reserve(connections_.size());
    for (const auto& c : connections_) rows.push_back(c.row);
    return true;
}

bool SimHost::setTcpEntry(const TcpRow& row) {
    // Only delete-TCB requests are honoured; any other state, or setCanDeleteConnections(false),
    // returns false.
    if (row.state != kTcpDeleteTcb || !canDelete_) return false;
    for (auto it = connections_.begin(); it != connections_.end(); ++it) {
        if (sameEndpoints(it->row, row)) {
            // The stored row is recorded, not the request, so deletedConnections shows the state
            // the connection had.
            if (keepRecords_) deleted_.push_back(it->row);
            connections_.erase(it);
            return true;
        }
    }
    return false;
}

std::vector<uint32_t> SimHost::processIds() { return processOrder_; }

std::string SimHost::processPath(uint32_t processId) {
    auto it = processes_.find(processId);
    return it == processes_.end() ? std::string() : it->second;
}

bool SimHost::mayControlProcess(uint32_t processId) const {
    // Ids 0 and 1, the program's own process and its parent are never controllable; before
    // setOwnProcess both of those are 0.
    return processId != 0 && processId != 1 && processId != ownPid_ && processId != parentPid_;
}

std::optional<uint32_t> SimHost::ownerOf(uint32_t threadId) const {
    for (const auto& t : threads_)
        if (t.threadId == threadId) return t.ownerProcessId;
    return std::nullopt;
}

std::optional<uint32_t> SimHost::controllableOwner(uint32_t threadId) {
    auto owner = ownerOf(threadId);
    // A thread with no owner record fails without a refusal record.
    if (!owner) return std::nullopt;
    if (!mayControlProcess(*owner)) {
        if (keepRecords_) refused_.push_back(*owner);
        return std::nullopt;
    }
    return owner;
}

int SimHost::suspendThread(uint32_t threadId) {
    const auto owner = controllableOwner(threadId);
    if (!owner) return kThreadCallFailed;
    // Read before the increment, so the event fires only for the first suspended thread:
    // suspending A gives kSuspended, then B or A again gives none.
    const bool wasRunning = !isSuspended(*owner);
    // Returns the previous count, so the first suspend of a thread returns 0.
    const int before = suspendCounts_[threadId]++;
    if (wasRunning) tell(*owner, ProcessEvent::kSuspended);
    return before;
}

int SimHost::resumeThread(uint32_t threadId) {
    const auto owner = controllableOwner(threadId);
    if (!owner) return kThreadCallFailed;
    auto it = suspendCounts_.find(threadId);
    // Resuming a thread that was never suspended returns 0 and tells no one.
    if (it == suspendCounts_.end()) return 0;
    int before = it->second;
    if (--it->second <= 0) suspendCounts_.erase(it);
    // With A at count 2: the first resume returns 2 and leaves it suspended; the second returns 1,
    // erases the entry and sends kResumed.
    if (!isSuspended(*owner)) tell(*owner, ProcessEvent::kResumed);
    return before;
}

bool SimHost::terminateProcess(uint32_t processId, uint32_t exitCode) {
    // Checked before existence, so a refused id is recorded even when no such process exists.
    if (!mayControlProcess(processId)) {
        if (keepRecords_) refused_.push_back(processId);
        return false;
    }
    if (!processes_.count(processId)) return false;
    // This drops the process's threads, suspend counts and owned connections; the listener hears
    // kTerminated only afterwards.
    removeProcess(processId);
    if (keepRecords_) terminated_.push_back({processId, exitCode});
    tell(processId, ProcessEvent::kTerminated);
    return true;
}

NetstatResult SimHost::runNetstat() {
    NetstatResult r;
    r.failure = netstatFailure_;
    // On failure the output stays default and only the error code is set.
    if (netstatFailure_ != NetstatResult::kNone) {
        r.errorCode = netstatError_;
        return r;
    }
    r.output = netstatText(connections_);
    return r;
}

std::optional<uint32_t> SimHost::hostByName(std::string_view name) {
    // A dotted numeric address is answered directly, without the name table.
    if (auto a = addressFromDotted(name)) return a;
    auto it = namesToAddresses_.find(base::LCase(name));
    if (it == namesToAddresses_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> SimHost::hostByAddress(uint32_t address) {
    auto it = addressesToNames_.find(address);
    if (it == addressesToNames_.end()) return std::nullopt;
    return it->second;
}

std::optional<base::DateTime> SimHost::fileModified(std::string_view path) {
    auto it = fileDates_.find(base::LCase(path));
    if (it == fileDates_.end()) return std::nullopt;
    return it->second;
}

}  // namespace qv::host
