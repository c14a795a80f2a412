/*
 * Turns the text of the kernel's net/snmp counters into statistics structs. eachCounter walks the
 * text line by line and pairs a group's line of names with the value line right after it,
 * splitting both with FieldWalk. Each value goes through counter into 32 bits. read then matches
 * every name against a table of Field entries, each a kernel name and a pointer to a member, and
 * setField stores the value in that member. Icmp differs only in splitting each name into an In or
 * Out part before the lookup, and countTableEntries just counts non-blank lines.
 */
#include "platform/host/linux/proc_snmp.h"

#include "platform/host/linux/text_fields.h"

namespace qv::host::procfs {

namespace {

// A decimal counter, possibly negative, as its low 32 bits.
std::optional<uint32_t> counter(std::string_view s) {
    // A leading minus is taken off and applied at the end as a 32-bit negation: "-1" builds low 1,
    // then 0u - 1 gives 4294967295.
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    // An empty text or a lone "-" is no number; eachCounter relies on this failing for any name,
    // so it can tell a line of names from a line of values.
    if (s.empty()) return std::nullopt;
    uint64_t v = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + static_cast<uint64_t>(ch - '0');  // wraps like the 32-bit counters do
    }
    // Only the low 32 bits are kept: "4294967297" builds v = 4294967297 and yields 1.
    uint32_t low = static_cast<uint32_t>(v);
    return negative ? static_cast<uint32_t>(0u - low) : low;
}

// The blank-separated fields of a line, one at a time; "" after the last.
class FieldWalk {
public:
    explicit FieldWalk(std::string_view line) : line_(line) {}
    std::string_view next() {
        // '\r' counts as a blank so that the end of a CRLF line does not stick to the last field.
        auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        while (at_ < line_.size() && blank(line_[at_])) ++at_;
        const size_t start = at_;
        while (at_ < line_.size() && !blank(line_[at_])) ++at_;
        // Past the last field, start, at_ and the size are equal, so the result is empty; callers
        // take that empty view as the end.
        return line_.substr(start, at_ - start);
    }

private:
    std::string_view line_;
    size_t at_ = 0;
};

// Calls take(name, value) for every counter of the group's line pairs: a line of names followed
// by a line of values, both headed "Group:". False when the group has no such pair.
template <typename Take>
bool eachCounter(std::string_view text, std::string_view group, Take&& take) {
    bool found = false;
    std::string_view names;  // the line before, while it is the group's line of names
    eachLine(text, [&](std::string_view line) {
        FieldWalk walk(line);
        const std::string_view head = walk.next();
        // The head must be exactly the group and a colon: for group "Tcp", "Tcp:" matches but
        // "TcpExt:" does not, and "IcmpMsg:" is not taken for "Icmp".
        const bool ours = head.size() == group.size() + 1 && head.back() == ':' && head.starts_with(group);
        // Lines of other groups get an empty first field, so they clear names and are passed over.
        const std::string_view first = ours ? walk.next() : std::string_view();
        const std::string_view before = names;
        // Cleared on every line, so a value line is paired only with the line just before it.
        names = {};
        // A line of the group holding nothing but its head is skipped as well.
        if (first.empty()) return;
        // A value line starts with a number, a name line with a name.
        if (!counter(first)) {
            // The whole line is kept, head included, which is why the head is skipped again once
            // the pair is read.
            names = line;
            return;
        }
        // A value line with no name line just before it is ignored and does not count as found.
        if (before.empty()) return;
        // The group counts as found here even when none of its names are in the caller's table.
        found = true;
        FieldWalk name(before), value(line);
        name.next();
        value.next();
        // Names and values advance in step and stop at the shorter line: names "A B C" with values
        // "1 2" give A=1 and B=2. A value that does not read is skipped but still uses up its
        // name.
        for (std::string_view n = name.next(), v = value.next(); !n.empty() && !v.empty();
             n = name.next(), v = value.next())
            if (auto c = counter(v)) take(n, *c);
    });
    return found;
}

// One table entry: the name the kernel prints and the member of Stats that takes its value.
template <typename Stats>
struct Field {
    std::string_view name;
    uint32_t Stats::*member;
};

template <typename Stats, size_t N>
bool setField(Stats& s, const Field<Stats> (&fields)[N], std::string_view name, uint32_t value) {
    // A linear search over a small table; a name not in the table leaves s unchanged and gives
    // false, which the callers here ignore.
    for (const auto& f : fields) {
        if (f.name == name) {
            // Should a group's pair appear twice, the later value of a name overwrites the earlier
            // one.
            s.*f.member = value;
            return true;
        }
    }
    return false;
}

template <typename Stats, size_t N>
std::optional<Stats> read(std::string_view text, std::string_view group, const Field<Stats> (&fields)[N]) {
    // Value-initialized so that any counter the text does not name stays 0.
    Stats s{};
    if (!eachCounter(text, group, [&](std::string_view name, uint32_t v) { setField(s, fields, name, v); }))
        return std::nullopt;
    return s;
}

}  // namespace

std::optional<TcpStats> tcpStatsFrom(std::string_view snmp) {
    // Lookup is by name, so the order of this table need not follow the kernel's order.
    static constexpr Field<TcpStats> fields[] = {
        {"RtoAlgorithm", &TcpStats::rtoAlgorithm}, {"RtoMin", &TcpStats::rtoMin},
        {"RtoMax", &TcpStats::rtoMax},             {"MaxConn", &TcpStats::maxConn},
        {"ActiveOpens", &TcpStats::activeOpens},   {"PassiveOpens", &TcpStats::passiveOpens},
        {"AttemptFails", &TcpStats::attemptFails}, {"EstabResets", &TcpStats::estabResets},
        {"CurrEstab", &TcpStats::currEstab},       {"InSegs", &TcpStats::inSegs},
        {"OutSegs", &TcpStats::outSegs},           {"RetransSegs", &TcpStats::retransSegs},
        {"InErrs", &TcpStats::inErrs},             {"OutRsts", &TcpStats::outRsts},
    };
    return read(snmp, "Tcp", fields);
}

std::optional<IpStats> ipStatsFrom(std::string_view snmp) {
    static constexpr Field<IpStats> fields[] = {
        {"Forwarding", &IpStats::forwarding},         {"DefaultTTL", &IpStats::defaultTTL},
        {"InReceives", &IpStats::inReceives},         {"InHdrErrors", &IpStats::inHdrErrors},
        {"InAddrErrors", &IpStats::inAddrErrors},     {"ForwDatagrams", &IpStats::forwDatagrams},
        {"InUnknownProtos", &IpStats::inUnknownProtos}, {"InDiscards", &IpStats::inDiscards},
        {"InDelivers", &IpStats::inDelivers},         {"OutRequests", &IpStats::outRequests},
        {"OutDiscards", &IpStats::outDiscards},       {"OutNoRoutes", &IpStats::outNoRoutes},
        {"ReasmTimeout", &IpStats::reasmTimeout},     {"ReasmReqds", &IpStats::reasmReqds},
        {"ReasmOKs", &IpStats::reasmOks},             {"ReasmFails", &IpStats::reasmFails},
        {"FragOKs", &IpStats::fragOks},               {"FragFails", &IpStats::fragFails},
        {"FragCreates", &IpStats::fragCreates},
    };
    return read(snmp, "Ip", fields);
}

std::optional<UdpStats> udpStatsFrom(std::string_view snmp) {
    static constexpr Field<UdpStats> fields[] = {
        {"InDatagrams", &UdpStats::inDatagrams},
        {"NoPorts", &UdpStats::noPorts},
        {"InErrors", &UdpStats::inErrors},
        {"OutDatagrams", &UdpStats::outDatagrams},
    };
    return read(snmp, "Udp", fields);
}

std::optional<IcmpStats> icmpStatsFrom(std::string_view snmp) {
    // Each name is "In" or "Out" and one of these.
    static constexpr Field<IcmpCounts> fields[] = {
        {"Msgs", &IcmpCounts::msgs},
        {"Errors", &IcmpCounts::errors},
        {"DestUnreachs", &IcmpCounts::destUnreachs},
        {"TimeExcds", &IcmpCounts::timeExcds},
        {"ParmProbs", &IcmpCounts::parmProbs},
        {"SrcQuenchs", &IcmpCounts::srcQuenchs},
        {"Redirects", &IcmpCounts::redirects},
        {"Echos", &IcmpCounts::echos},
        {"EchoReps", &IcmpCounts::echoReps},
        {"Timestamps", &IcmpCounts::timestamps},
        {"TimestampReps", &IcmpCounts::timestampReps},
        {"AddrMasks", &IcmpCounts::addrMasks},
        {"AddrMaskReps", &IcmpCounts::addrMaskReps},
    };
    IcmpStats s;
    const bool found = eachCounter(snmp, "Icmp", [&](std::string_view name, uint32_t v) {
        // The prefix is cut before the lookup: "InDestUnreachs" looks up "DestUnreachs" in s.in,
        // and "OutMsgs" looks up "Msgs" in s.out. Names with neither prefix are dropped.
        if (name.starts_with("In")) setField(s.in, fields, name.substr(2), v);
        else if (name.starts_with("Out")) setField(s.out, fields, name.substr(3), v);
    });
    // found comes from eachCounter alone, so a group whose names match nothing in the table still
    // yields s.
    if (!found) return std::nullopt;
    return s;
}

uint32_t countTableEntries(std::string_view text) {
    uint32_t lines = 0;
    eachLine(text, [&](std::string_view line) {
        // Lines holding only blanks, tabs or a carriage return are not counted.
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) ++lines;
    });
    // One counted line is taken as the heading: a heading and 3 rows give 3. With no non-blank
    // line the guard returns 0 instead of wrapping below zero.
    return lines > 0 ? lines - 1 : 0;
}

}  // namespace qv::host::procfs
