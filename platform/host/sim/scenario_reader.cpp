// The scenario text of SimHost: one item a line, fields separated by blanks; the format is
// described at the top of assets/host/default_scenario.txt.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "platform/base/text.h"
#include "platform/host/names.h"
#include "platform/host/sim/sim_host.h"

namespace qv::host {

namespace {

// The offset lets rest() cut the original line from a token on, keeping the blanks inside a path
// or name.
struct Token {
    std::string_view text;
    size_t offset;  // where it starts in the line
};

// Splits on spaces and tabs only, and runs of them produce no empty tokens: "  tcp  a" gives
// {"tcp", 2} and {"a", 7}.
std::vector<Token> tokens(std::string_view line) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // After trailing blanks i equals start, and no empty token is added.
        if (i > start) out.push_back({line.substr(start, i - start), start});
    }
    return out;
}

// Thrown by every helper below and caught only in loadScenario, which puts the line number in
// front of the message.
struct ParseError {
    std::string message;
};

// The whole text must be a number from -2147483648 to 4294967295; negatives wrap in the cast, so
// "-1" gives 4294967295. A trailing character ("12x") or a leading '+' fails.
uint32_t number(std::string_view s) {
    // Counters may be written as -1 for the all-ones value.
    int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < -2147483648LL || v > 4294967295LL)
        throw ParseError{"not a number: " + std::string(s)};
    return static_cast<uint32_t>(v);
}

// A 64-bit counter (the interface octets), -1 the all-ones value as for the others.
uint64_t counter64(std::string_view s) {
    // Handled apart because from_chars into an unsigned type rejects a minus sign; any other
    // negative text fails below.
    if (s == "-1") return ~uint64_t{0};
    uint64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) throw ParseError{"not a number: " + std::string(s)};
    return v;
}

uint32_t address(std::string_view s) {
    auto a = addressFromDotted(s);
    if (!a) throw ParseError{"not an address: " + std::string(s)};
    return *a;
}

void endpoint(std::string_view s, uint32_t& addr, uint32_t& port) {
    // The last colon splits address from port; the port goes through number, so "-1" becomes
    // 4294967295 and fails the range check.
    size_t colon = s.rfind(':');
    if (colon == std::string_view::npos) throw ParseError{"not address:port: " + std::string(s)};
    addr = address(s.substr(0, colon));
    uint32_t p = number(s.substr(colon + 1));
    if (p > 65535) throw ParseError{"port out of range: " + std::string(s)};
    port = rowPort(static_cast<uint16_t>(p));
}

uint32_t state(std::string_view s) {
    // A text starting with a digit is a state number, which must lie from kTcpClosed to
    // kTcpDeleteTcb. Any other text is passed through base::UCase and compared with
    // netstatStateWord of each state in that range.
    if (!s.empty() && s[0] >= '0' && s[0] <= '9') {
        uint32_t v = number(s);
        if (v < kTcpClosed || v > kTcpDeleteTcb) throw ParseError{"no such state: " + std::string(s)};
        return v;
    }
    for (uint32_t v = kTcpClosed; v <= kTcpDeleteTcb; ++v)
        if (base::UCase(s) == netstatStateWord(v)) return v;
    throw ParseError{"no such state: " + std::string(s)};
}

std::vector<uint8_t> physical(std::string_view s) {
    std::vector<uint8_t> out;
    // "-" stands for an interface without a physical address and gives no bytes.
    if (s == "-") return out;
    // Dash-separated hexadecimal bytes: "00-1A-ff" gives {0x00, 0x1A, 0xFF}. An empty part
    // ("00--1A"), a value above FF or more than 8 bytes is an error.
    for (const auto& part : base::Split(std::string(s), "-")) {
        unsigned v = 0;
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v, 16);
        if (part.empty() || ec != std::errc() || p != part.data() + part.size() || v > 255)
            throw ParseError{"not a physical address: " + std::string(s)};
        out.push_back(static_cast<uint8_t>(v));
    }
    if (out.size() > 8) throw ParseError{"physical address longer than 8 bytes"};
    return out;
}

base::DateTime dateTime(std::string_view date, std::string_view time) {
    auto d = base::Split(std::string(date), "/");
    auto t = base::Split(std::string(time), ":");
    // Both parts must have exactly three pieces; a time without seconds ("9:05") fails here.
    if (d.size() != 3 || t.size() != 3) throw ParseError{"not M/D/YYYY H:MM:SS"};
    base::DateTime v;
    v.month = static_cast<int>(number(d[0]));
    v.day = static_cast<int>(number(d[1]));
    v.year = static_cast<int>(number(d[2]));
    v.hour = static_cast<int>(number(t[0]));
    v.minute = static_cast<int>(number(t[1]));
    v.second = static_cast<int>(number(t[2]));
    // Only these bounds are checked: month 1 to 12, day 1 to 31, hour up to 23, minute and second
    // up to 59.
    if (v.month < 1 || v.month > 12 || v.day < 1 || v.day > 31 || v.hour > 23 || v.minute > 59 ||
        v.second > 59)
        throw ParseError{"date or time out of range"};
    return v;
}

// The rest of the line from token i on, as one text (paths and names with blanks).
std::string rest(std::string_view line, const std::vector<Token>& tok, size_t i) {
    if (i >= tok.size()) throw ParseError{"missing text at the end"};
    std::string s(line.substr(tok[i].offset));
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

void need(const std::vector<Token>& tok, size_t count) {
    // The count includes the kind token, while the message counts fields without it: "self 1"
    // reports "self takes 2 fields, not 1".
    if (tok.size() != count)
        throw ParseError{std::string(tok[0].text) + " takes " + std::to_string(count - 1) +
                         " fields, not " + std::to_string(tok.size() - 1)};
}

// Reads Stats as a run of uint32_t members in declaration order, so a line lists its values in the
// order of the struct's members. The static_asserts keep Stats made of nothing but such members
// with no padding, and trivially copyable.
template <class Stats>
Stats counters(const std::vector<Token>& tok) {
    constexpr size_t n = sizeof(Stats) / sizeof(uint32_t);
    static_assert(n * sizeof(uint32_t) == sizeof(Stats));
    need(tok, n + 1);
    uint32_t values[n];
    for (size_t i = 0; i < n; ++i) values[i] = number(tok[i + 1].text);
    Stats s;
    static_assert(std::is_trivially_copyable_v<Stats>);
    // Copying the array fills the members in order.
    std::memcpy(&s, values, sizeof s);
    return s;
}

void applyLine(SimHost& h, std::string_view line, IcmpStats& icmp,
               std::vector<InterfaceRow>& ifs) {
    auto tok = tokens(line);
    // Blank lines give no tokens; a first token starting with '#' marks a comment line. tokens
    // never yields an empty token, so text[0] exists.
    if (tok.empty() || tok[0].text[0] == '#') return;
    std::string_view kind = tok[0].text;
    if (kind == "self") {
        need(tok, 3);
        h.setOwnProcess(number(tok[1].text), number(tok[2].text));
    } else if (kind == "process") {
        if (tok.size() < 2) throw ParseError{"process takes a process id and a path"};
        uint32_t pid = number(tok[1].text);
        // The path is optional and may contain blanks; without one an empty path is given.
        h.addProcess(pid, tok.size() > 2 ? rest(line, tok, 2) : std::string());
    } else if (kind == "thread") {
        need(tok, 3);
        uint32_t pid = number(tok[2].text);
        // A thread's process must be known already: added earlier in this text, or present before
        // loading, since next starts as a copy of the host.
        if (!h.hasProcess(pid)) throw ParseError{"thread of an unknown process"};
        h.addThread(number(tok[1].text), pid);
    } else if (kind == "tcp") {
        need(tok, 5);
        TcpRow row;
        row.state = state(tok[1].text);
        endpoint(tok[2].text, row.localAddress, row.localPort);
        endpoint(tok[3].text, row.remoteAddress, row.remotePort);
        h.addConnection(row, number(tok[4].text));
    } else if (kind == "name") {
        if (tok.size() != 3) throw ParseError{"name takes a host name and an address"};
        h.addName(std::string(tok[1].text), address(tok[2].text));
    } else if (kind == "file") {
        if (tok.size() < 4) throw ParseError{"file takes a date, a time and a path"};
        // The date and time come first so that the path can run to the end of the line.
        h.setFileModified(rest(line, tok, 3), dateTime(tok[1].text, tok[2].text));
    } else if (kind == "interface") {
        // Seven fields and a name of at least one token; the name may contain blanks, and it also
        // serves as the description.
        if (tok.size() < 9) throw ParseError{"interface takes 7 numbers and a name"};
        InterfaceRow r;
        r.index = number(tok[1].text);
        r.type = number(tok[2].text);
        r.mtu = number(tok[3].text);
        r.speed = number(tok[4].text);
        r.physicalAddress = physical(tok[5].text);
        r.inOctets = counter64(tok[6].text);
        r.outOctets = counter64(tok[7].text);
        r.name = rest(line, tok, 8);
        r.description = r.name;
        // Interfaces are gathered here and set on the host only after the whole text has read, in
        // index order.
        ifs.push_back(r);
    } else if (kind == "internet") {
        need(tok, 3);
        if (tok[1].text != "online" && tok[1].text != "offline")
            throw ParseError{"internet is online or offline"};
        h.setInternetState({tok[1].text == "online", number(tok[2].text)});
    } else if (kind == "tcpstats") {
        h.setTcpStatistics(counters<TcpStats>(tok));
    } else if (kind == "ipstats") {
        h.setIpStatistics(counters<IpStats>(tok));
    } else if (kind == "udpstats") {
        h.setUdpStatistics(counters<UdpStats>(tok));
    } else if (kind == "icmpin") {
        // The two halves are gathered apart, so an icmpin line alone keeps the out counts held
        // before loading.
        icmp.in = counters<IcmpCounts>(tok);
    } else if (kind == "icmpout") {
        icmp.out = counters<IcmpCounts>(tok);
    } else {
        throw ParseError{"unknown item: " + std::string(kind)};
    }
}

}  // namespace

// Works on a copy so that a failing line leaves the host as it was; items add to what the host
// already holds, starting from its current Icmp counts and interfaces. error may be null.
bool SimHost::loadScenario(std::string_view text, std::string* error) {
    SimHost next = *this;
    IcmpStats icmp = icmpStats_.value_or(IcmpStats{});
    std::vector<InterfaceRow> ifs = interfaces_.value_or(std::vector<InterfaceRow>{});
    size_t lineNo = 0;
    size_t pos = 0;
    try {
        // Using <= reads a last line that has no line end; a text ending in '\n' yields a final
        // empty line, which applyLine skips, and an empty text yields one empty line.
        while (pos <= text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            // A CRLF text loses its '\r' here, so it does not stick to the last token.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNo;
            applyLine(next, line, icmp, ifs);
            pos = end + 1;
        }
    } catch (const ParseError& e) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + e.message;
        return false;
    }
    next.icmpStats_ = icmp;
    // stable_sort keeps interfaces with the same index in the order of the text.
    std::stable_sort(ifs.begin(), ifs.end(),
                     [](const InterfaceRow& a, const InterfaceRow& b) { return a.index < b.index; });
    next.interfaces_ = std::move(ifs);
    *this = std::move(next);
    return true;
}

}  // namespace qv::host
