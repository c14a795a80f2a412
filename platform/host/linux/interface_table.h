#pragma once
// The interface table as LinuxHost gives it, cheap to read again and again: each read takes the
// counters from procfs net/dev, and the rest of each row (name, index, type, MTU, speed, hardware
// address, administrative and operational status) from what sysfs gave at the last walk of its
// interface folders. The folders are walked again when the kernel announced an interface change,
// when the set of interfaces in net/dev is not the one of the last walk, and at least once a
// second (a speed set without a change of the link is not announced).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/interfaces.h"
#include "platform/host/linux/link_watch.h"
#include "platform/host/linux/proc_files.h"

namespace qv::host {

class InterfaceTableReader {
public:
    // net/dev and the watch are held open from here on (for procfs, those of the network
    // namespace of now).
    explicit InterfaceTableReader(std::string netDev = "/proc/net/dev", std::string classNet = "/sys/class/net");

    // What procfs::readInterfaces gives for the two files now; nullopt when net/dev cannot be
    // read.
    std::optional<std::vector<InterfaceRow>> read();

    static constexpr int64_t kWalkAtLeastEveryMs = 1000;

private:
    procfs::HeldFile netDev_;
    std::string classNet_;
    std::string buffer_;
    LinkWatch watch_;
    bool walked_ = false;
    int64_t walkedAtMs_ = 0;
    std::vector<std::string> walkedNames_;  // net/dev's interfaces at the last walk, by name
    std::vector<InterfaceRow> facts_;       // the rows of the last walk, without counters
};

}  // namespace qv::host
