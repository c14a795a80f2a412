#pragma once
// The kernel's protocol counters (procfs net/snmp) read into the statistics the program shows.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/host/stats.h"

namespace qv::host::procfs {

// The statistics of one group ("Tcp", "Ip", "Udp", "Icmp") from a text made of line pairs
// "Group: Name1 Name2 ..." / "Group: v1 v2 ...". Only the lines of that group are read; nullopt
// when it has no pair. A pair whose lines do not match up (fewer values than names) gives only
// what lines up, and fields the kernel does not count stay 0. Each counter keeps the low 32 bits
// of its value (negative values such as MaxConn -1 become their two's complement).
std::optional<TcpStats> tcpStatsFrom(std::string_view snmp);
std::optional<IpStats> ipStatsFrom(std::string_view snmp);
std::optional<UdpStats> udpStatsFrom(std::string_view snmp);
std::optional<IcmpStats> icmpStatsFrom(std::string_view snmp);

// Number of entries of a procfs table with one heading line (net/udp, net/route).
uint32_t countTableEntries(std::string_view text);

}  // namespace qv::host::procfs
