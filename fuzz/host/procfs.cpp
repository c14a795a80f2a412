// Procfs texts of any shape through every reader of LinuxHost: each keeps only what it can read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/host/linux/net_interfaces.h"
#include "platform/host/linux/proc_snmp.h"
#include "platform/host/linux/proc_tcp.h"
#include "platform/host/linux/process_info.h"
#include "platform/host/linux/routes.h"
#include "platform/host/linux/socket_owners.h"

using namespace qv::host;
using namespace qv::host::procfs;

// Each input goes to every reader as one text; only the TCP table reader's output is checked, and
// the others just run over it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same text is read once as an IPv4 table and once as an IPv6 one.
    for (bool ipv6 : {false, true}) {
        std::vector<TcpEntry> entries;
        size_t added = appendTcpEntries(text, ipv6, entries);
        // entries starts empty, so the count appended must equal its size.
        if (added != entries.size()) std::abort();
        // A kept row must carry a state from kTcpClosed to kTcpTimeWait and ports within 16 bits;
        // std::abort makes the fuzzer report the input.
        for (const auto& e : entries)
            if (e.row.state < kTcpClosed || e.row.state > kTcpTimeWait || e.row.localPort > 0xFFFF ||
                e.row.remotePort > 0xFFFF)
                std::abort();
    }
    socketsInUse(text, "TCP6");
    sockstatCount(text, "TCP", "tw");
    tcpStatsFrom(text);
    ipStatsFrom(text);
    udpStatsFrom(text);
    icmpStatsFrom(text);
    countTableEntries(text);
    parseNetDev(text);
    hasDefaultRoute4(text);
    hasDefaultRoute6(text);
    parseProcessStat(text);
    socketInodeOfLink(text.data(), text.size());
    return 0;
}
