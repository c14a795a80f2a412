#include "tests/app/harness/churn_machine.h"

#include <algorithm>

namespace qv::app::testing {

namespace {

constexpr int kApplications = 20;
constexpr int kStepMs = 10;
constexpr uint16_t kDangerousPort = 3389;  // listed in the shipped guard store
const uint32_t kLocalAddress = host::rowAddress(192, 168, 1, 10);

ChurnMachine::Kind kindOf(int slot) {
    using K = ChurnMachine::Kind;
    static const K kinds[kApplications] = {K::Ask,   K::Trust, K::Block,     K::Terminate, K::Ask,   K::Trust, K::Block,
                                           K::Terminate, K::Ask, K::Server, K::Trust, K::Block, K::Terminate, K::Ask,
                                           K::Trust, K::Block,  K::Terminate, K::Ask, K::Server, K::Ask};
    return kinds[slot];
}

const char* wordOf(ChurnMachine::Kind k) {
    switch (k) {
        case ChurnMachine::Kind::Ask: return "new";
        case ChurnMachine::Kind::Trust: return "trusted";
        case ChurnMachine::Kind::Block: return "blocked";
        case ChurnMachine::Kind::Terminate: return "ended";
        case ChurnMachine::Kind::Server: return "server";
    }
    return "";
}

}  // namespace

ChurnMachine::ChurnMachine(Clock nowMs, int opensPerSecond, uint64_t seed)
    : now_(std::move(nowMs)), random_(seed), opensPerStep_(opensPerSecond * kStepMs / 1000.0) {
    sim_.setOwnProcess(2, 1);
    sim_.keepRecords(false);  // it hears what happens through the listener
    sim_.setInternetState({true, host::kInternetLan | host::kInternetConfigured});
    sim_.setProcessListener([this](uint32_t pid, host::SimHost::ProcessEvent e) { heard(pid, e); });
    const int64_t now = now_();
    for (int i = 0; i < kApplications; ++i) {
        Slot s;
        s.kind = kindOf(i);
        s.number = i;
        // The first processes start over the first second, not all at once.
        s.startsAt = now + i * 50;
        slots_.push_back(s);
    }
}

std::string ChurnMachine::pathOf(const Slot& s) const {
    std::string path = "C:\\Program Files\\Churn\\" + std::string(wordOf(s.kind)) + std::to_string(s.number);
    // A program without a rule is a new one each time it starts.
    if (s.kind == Kind::Ask) path += "\\release" + std::to_string(s.generation);
    return path + "\\app.exe";
}

std::vector<std::pair<std::string, std::string>> ChurnMachine::rules() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Slot& s : slots_) {
        const char* action = nullptr;
        switch (s.kind) {
            case Kind::Trust:
            case Kind::Server: action = "2"; break;
            case Kind::Block: action = "1"; break;
            case Kind::Terminate: action = "3"; break;
            case Kind::Ask: break;
        }
        if (action) out.emplace_back(pathOf(s), action);
    }
    return out;
}

bool ChurnMachine::runs(const Slot& s) const { return s.pid != 0 && held_.count(s.pid) == 0; }

void ChurnMachine::startProcess(Slot& s, int64_t now) {
    ++s.generation;
    s.pid = nextPid_;
    nextPid_ += 4;
    s.path = pathOf(s);
    sim_.addProcess(s.pid, s.path, {s.pid + 1, s.pid + 2});
    const int64_t life = s.kind == Kind::Ask ? 3000 : 5000;
    s.endsAt = now + life + static_cast<int64_t>(random_() % 2000);
    processes_[s.pid] = ProcessInfo{s.number};
    ++counts_.processesStarted;
}

void ChurnMachine::endProcess(Slot& s) {
    processes_.erase(s.pid);
    sim_.removeProcess(s.pid);
    s.pid = 0;
}

void ChurnMachine::openConnection(Slot& s, int64_t now) {
    host::TcpRow row{host::kTcpEstablished, kLocalAddress, 0, 0, 0};
    const unsigned n = s.nextPort++;
    if (s.kind == Kind::Server) {
        // Taken from one of sixteen remote computers, on the dangerous port.
        row.localPort = host::rowPort(kDangerousPort);
        row.remoteAddress = host::rowAddress(10, 2, static_cast<uint8_t>(s.number), static_cast<uint8_t>(1 + n % 16));
        row.remotePort = host::rowPort(kDangerousPort);
    } else {
        // From one of 64 local ports to one of four servers.
        row.localPort = host::rowPort(static_cast<uint16_t>(20000 + s.number * 100 + n % 64));
        row.remoteAddress = host::rowAddress(10, 1, static_cast<uint8_t>(s.number), static_cast<uint8_t>(1 + n % 4));
        row.remotePort = host::rowPort(n % 2 ? 443 : 80);
    }
    const Endpoints key{row.localAddress, row.localPort, row.remoteAddress, row.remotePort};
    if (connections_.count(key)) return;  // that pair is in use: this step opens nothing for it
    sim_.addConnection(row, s.pid);
    connections_[key] = Connection{s.number, now + 200 + static_cast<int64_t>(random_() % 600)};
    ++counts_.opened;
    ProcessInfo& p = processes_[s.pid];
    if (p.firstConnection < 0) p.firstConnection = now;
}

void ChurnMachine::step() {
    const int64_t now = now_();

    // What the program closed is gone from the machine.
    std::set<Endpoints> present;
    for (const auto& c : sim_.connections())
        present.insert({c.row.localAddress, c.row.localPort, c.row.remoteAddress, c.row.remotePort});
    for (auto it = connections_.begin(); it != connections_.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        ++counts_.closedByProgram;
        it = connections_.erase(it);
    }

    // Applications close what is due, unless they are held still.
    for (auto it = connections_.begin(); it != connections_.end();) {
        const Slot& s = slots_[static_cast<std::size_t>(it->second.slot)];
        if (it->second.closesAt > now || !runs(s)) {
            ++it;
            continue;
        }
        const auto& [la, lp, ra, rp] = it->first;
        sim_.removeConnection({host::kTcpEstablished, la, lp, ra, rp});
        ++counts_.closedByApplications;
        it = connections_.erase(it);
    }

    // Processes end when their time is up (a held one waits, unless a person ends it) and new
    // ones start.
    for (Slot& s : slots_) {
        if (s.pid != 0 && held_.count(s.pid)) {
            const ProcessInfo& p = processes_[s.pid];
            if (p.endsWhileHeldAt >= 0 && now >= p.endsWhileHeldAt) {
                held_.erase(s.pid);
                endProcess(s);
                ++counts_.endedWhileHeld;
                s.startsAt = now + 100;
            }
        }
        if (s.pid != 0 && !sim_.hasProcess(s.pid)) {
            // The program ended it.
            processes_.erase(s.pid);
            s.pid = 0;
            s.startsAt = now + 200;
        } else if (runs(s) && now >= s.endsAt) {
            endProcess(s);
            ++counts_.processesEnded;
            s.startsAt = now + 100;
        }
        if (s.pid == 0 && now >= s.startsAt) startProcess(s, now);
    }
    for (auto it = connections_.begin(); it != connections_.end();) {
        const Slot& s = slots_[static_cast<std::size_t>(it->second.slot)];
        if (s.pid != 0) {
            ++it;
            continue;
        }
        it = connections_.erase(it);  // went with its process
    }

    // New connections, from applications that run.
    carry_ += opensPerStep_;
    std::vector<Slot*> running;
    for (Slot& s : slots_)
        if (runs(s)) running.push_back(&s);
    for (; carry_ >= 1.0 && !running.empty(); carry_ -= 1.0)
        openConnection(*running[random_() % running.size()], now);
    carry_ = std::min(carry_, 1.0);
}

void ChurnMachine::measure(uint32_t pid, Kind expected, std::vector<double>& into) {
    auto it = processes_.find(pid);
    if (it == processes_.end() || it->second.measured || it->second.firstConnection < 0) return;
    if (slots_[static_cast<std::size_t>(it->second.slot)].kind != expected) return;
    it->second.measured = true;
    into.push_back(static_cast<double>(now_() - it->second.firstConnection));
}

void ChurnMachine::heard(uint32_t pid, host::SimHost::ProcessEvent event) {
    switch (event) {
        case host::SimHost::ProcessEvent::kSuspended:
            held_.insert(pid);
            if (++counts_.suspended % 8 == 0) {
                if (auto it = processes_.find(pid); it != processes_.end()) it->second.endsWhileHeldAt = now_() + 100;
            }
            measure(pid, Kind::Ask, suspendLatencies_);
            break;
        case host::SimHost::ProcessEvent::kResumed:
            held_.erase(pid);
            ++counts_.resumed;
            break;
        case host::SimHost::ProcessEvent::kTerminated:
            held_.erase(pid);
            ++counts_.endedByProgram;
            measure(pid, Kind::Terminate, terminateLatencies_);
            break;
    }
}

}  // namespace qv::app::testing
