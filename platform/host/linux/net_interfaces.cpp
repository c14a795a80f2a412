/*
 * Builds the interface table from the sysfs class/net folders and fills in its counters from
 * parsed procfs net/dev text. readInterfaceFacts walks one folder per interface and derives each
 * row's index, type, MTU, speed, hardware address, admin status and operational status from the
 * folder's attribute files. setCounters then matches each row by name to a net/dev line.
 * readInterfaces runs these two steps in that order. The local helpers trim and number accept a
 * field only when all of its trimmed text parses.
 */
#include "platform/host/linux/net_interfaces.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/host/linux/proc_files.h"
#include "platform/host/linux/text_fields.h"

namespace qv::host::procfs {

namespace {

// Strips spaces and tabs at both ends, and also a carriage return at the end, so a value with a
// CRLF ending still parses.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

template <typename T>
std::optional<T> number(std::string_view s, int base = 10) {
    s = trim(s);
    if (base == 16 && s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) s.remove_prefix(2);
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<std::string> attribute(const std::string& dir, const char* name) {
    // None when the attribute file cannot be read.
    return readAttribute(dir + "/" + name);
}

// "aa:bb:cc:dd:ee:ff" to bytes; an address of zeros only (loopback, tunnels) means none.
std::vector<uint8_t> hardwareAddress(std::string_view text) {
    std::vector<uint8_t> bytes;
    size_t i = 0;
    text = trim(text);
    // Each colon-separated piece is one hex byte: "00:1a:2b:3c:4d:5e" gives six bytes. Any empty,
    // non-hex or over-0xFF piece, as in "aa::bb", makes the whole address empty.
    while (i < text.size()) {
        size_t colon = text.find(':', i);
        if (colon == std::string_view::npos) colon = text.size();
        auto b = number<unsigned>(text.substr(i, colon - i), 16);
        if (!b || *b > 0xFF) return {};
        bytes.push_back(static_cast<uint8_t>(*b));
        i = colon + 1;
    }
    if (std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; })) bytes.clear();
    return bytes;
}

// IFF_UP, the lowest bit of the hex flags attribute.
constexpr unsigned kFlagUp = 0x1;

}  // namespace

std::map<std::string, NetDevCounters, std::less<>> parseNetDev(std::string_view text) {
    std::map<std::string, NetDevCounters, std::less<>> out;
    eachLine(text, [&](std::string_view line) {
        size_t colon = line.find(':');
        // Lines without a colon are skipped; a name holding '|' is rejected too.
        if (colon == std::string_view::npos) return;
        std::string_view name = trim(line.substr(0, colon));
        if (name.empty() || name.find('|') != std::string_view::npos) return;
        auto values = fields(line.substr(colon + 1));
        NetDevCounters c{};
        // Fields past the sixteenth are ignored. A line with fewer fields, or with any of its
        // first sixteen not a number, is left out whole. A repeated name keeps its last line.
        if (values.size() < c.size()) return;
        for (size_t k = 0; k < c.size(); ++k) {
            auto v = number<uint64_t>(values[k]);
            if (!v) return;
            c[k] = *v;
        }
        out[std::string(name)] = c;
    });
    return out;
}

uint32_t interfaceTypeFromHardware(unsigned hardwareType, bool wireless) {
    // The wireless flag only changes the Ethernet case; any hardware type not listed gives
    // kIfOther.
    switch (hardwareType) {
        case 1: return wireless ? kIfWireless : kIfEthernet;  // ARPHRD_ETHER
        case 6: return kIfTokenRing;                          // ARPHRD_IEEE802
        case 256: return kIfSlip;                             // ARPHRD_SLIP
        case 512: return kIfPpp;                              // ARPHRD_PPP
        case 768:                                             // ARPHRD_TUNNEL
        case 769:                                             // ARPHRD_TUNNEL6
        case 776:                                             // ARPHRD_SIT
        case 778:                                             // ARPHRD_IPGRE
        case 65534: return kIfTunnel;                         // ARPHRD_NONE (tun, wireguard)
        case 772: return kIfLoopback;                         // ARPHRD_LOOPBACK
        case 774: return kIfFddi;                             // ARPHRD_FDDI
        case 800: return kIfTokenRing;                        // ARPHRD_IEEE802_TR
        case 801: return kIfWireless;                         // ARPHRD_IEEE80211
        default: return kIfOther;
    }
}

uint32_t operStatusFrom(std::string_view operstate, bool adminUp, bool carrier) {
    operstate = trim(operstate);
    if (operstate == "up") return kIfOperOperational;
    if (operstate == "dormant") return kIfOperConnecting;
    // Loopback and many virtual interfaces report "unknown": the carrier tells.
    if (operstate == "unknown" && adminUp && carrier) return kIfOperOperational;
    // Every other word, such as "down" or "lowerlayerdown", lands here. An admin-up interface with
    // an unplugged cable reads "down" and so is disconnected, and an admin-down one is
    // non-operational.
    return adminUp ? kIfOperDisconnected : kIfOperNonOperational;
}

std::vector<InterfaceRow> readInterfaceFacts(const std::string& classNet) {
    std::vector<InterfaceRow> rows;
    DIR* d = ::opendir(classNet.c_str());
    // An unreadable class/net folder gives no rows rather than a failure.
    if (!d) return rows;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == ".." || name.find('/') != std::string::npos) continue;
        std::string dir = classNet + "/" + name;
        auto index = attribute(dir, "ifindex");
        auto type = attribute(dir, "type");
        auto index32 = index ? number<uint32_t>(*index) : std::nullopt;
        auto type32 = type ? number<unsigned>(*type) : std::nullopt;
        if (!index32 || !type32) continue;  // not an interface folder
        InterfaceRow r;
        r.name = name;
        r.description = name;
        r.index = *index32;
        // The presence of either entry marks the interface wireless; only the Ethernet hardware
        // type uses this.
        bool wireless = ::access((dir + "/wireless").c_str(), F_OK) == 0 ||
                        ::access((dir + "/phy80211").c_str(), F_OK) == 0;
        r.type = interfaceTypeFromHardware(*type32, wireless);
        // An unreadable MTU is 0.
        if (auto mtu = attribute(dir, "mtu")) r.mtu = number<uint32_t>(*mtu).value_or(0);
        // Speed is in Mbit/s, -1 when unknown (reading it fails on interfaces without a link).
        if (auto speed = attribute(dir, "speed")) {
            if (auto mbit = number<int64_t>(*speed); mbit && *mbit > 0) {
                // Mbit/s to bit/s, saturating at 32 bits: 1000 gives 1,000,000,000, while 10000
                // would give 10^10 and is cut to 0xFFFFFFFF. A speed of 0 or less leaves the row's
                // speed as it was.
                uint64_t bits = static_cast<uint64_t>(*mbit) * 1000000u;
                r.speed = bits > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(bits);
            }
        }
        if (auto addr = attribute(dir, "address")) r.physicalAddress = hardwareAddress(*addr);
        unsigned flags = 0;
        // Without a readable flags attribute the interface counts as admin down.
        if (auto f = attribute(dir, "flags")) flags = number<unsigned>(*f, 16).value_or(0);
        r.adminStatus = (flags & kFlagUp) ? kIfAdminUp : kIfAdminDown;
        // Reading the carrier fails while the interface is down.
        bool carrier = trim(attribute(dir, "carrier").value_or("0")) == "1";
        r.operStatus = operStatusFrom(attribute(dir, "operstate").value_or(""), flags & kFlagUp, carrier);
        rows.push_back(std::move(r));
    }
    ::closedir(d);
    // readdir order is unspecified, so the rows are sorted by interface index to give a stable
    // order.
    std::sort(rows.begin(), rows.end(), [](const InterfaceRow& a, const InterfaceRow& b) { return a.index < b.index; });
    return rows;
}

void setCounters(std::vector<InterfaceRow>& rows, const std::map<std::string, NetDevCounters, std::less<>>& netDev) {
    // Rows whose name has no net/dev line get these zero counters.
    static const NetDevCounters kNone{};
    for (InterfaceRow& r : rows) {
        const auto it = netDev.find(r.name);
        const NetDevCounters& c = it == netDev.end() ? kNone : it->second;
        auto low = [](uint64_t v) { return static_cast<uint32_t>(v); };
        // net/dev counts multicast within received packets, so unicast is their difference: 100
        // packets with 30 multicast gives 70. It is clamped at 0 should multicast exceed packets.
        uint64_t rxUnicast = c[kRxPackets] >= c[kRxMulticast] ? c[kRxPackets] - c[kRxMulticast] : 0;
        r.inOctets = c[kRxBytes];
        r.inUcastPkts = low(rxUnicast);
        r.inNUcastPkts = low(c[kRxMulticast]);
        r.inDiscards = low(c[kRxDrop]);
        r.inErrors = low(c[kRxErrs]);
        r.outOctets = c[kTxBytes];
        // net/dev has no transmit multicast count, so every transmitted packet is counted as
        // unicast.
        r.outUcastPkts = low(c[kTxPackets]);
        r.outDiscards = low(c[kTxDrop]);
        r.outErrors = low(c[kTxErrs]);
    }
}

std::vector<InterfaceRow> readInterfaces(const std::string& classNet,
                                         const std::map<std::string, NetDevCounters, std::less<>>& netDev) {
    std::vector<InterfaceRow> rows = readInterfaceFacts(classNet);
    setCounters(rows, netDev);
    return rows;
}

}  // namespace qv::host::procfs
