#include "platform/host/linux/interface_table.h"

#include <chrono>
#include <utility>

#include "platform/host/linux/net_interfaces.h"

namespace qv::host {

namespace {

int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

template <typename Map>
bool sameNames(const Map& counters, const std::vector<std::string>& names) {
    if (counters.size() != names.size()) return false;
    auto name = names.begin();
    for (const auto& [n, c] : counters)
        if (n != *name++) return false;
    return true;
}

}  // namespace

InterfaceTableReader::InterfaceTableReader(std::string netDev, std::string classNet)
    : netDev_(std::move(netDev)), classNet_(std::move(classNet)) {}

std::optional<std::vector<InterfaceRow>> InterfaceTableReader::read() {
    if (!netDev_.read(buffer_)) return std::nullopt;
    const auto counters = procfs::parseNetDev(buffer_);
    // The watch is asked first, so an announcement made during the walk below is heard at the
    // next read.
    const bool announced = watch_.changed();
    const int64_t now = steadyMs();
    if (announced || !walked_ || now - walkedAtMs_ >= kWalkAtLeastEveryMs || !sameNames(counters, walkedNames_)) {
        facts_ = procfs::readInterfaceFacts(classNet_);
        walkedNames_.clear();
        for (const auto& [n, c] : counters) walkedNames_.push_back(n);
        walkedAtMs_ = now;
        walked_ = true;
    }
    std::vector<InterfaceRow> rows = facts_;
    procfs::setCounters(rows, counters);
    return rows;
}

}  // namespace qv::host
