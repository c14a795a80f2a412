// LinuxHost on real sockets and processes, each test inside a sandbox of its own namespaces:
// the test is process 1 there, its children are the only other processes, and loopback is the
// only network.
#include <arpa/inet.h>
#include <linux/capability.h>
#include <net/route.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/host/linux/linux_host.h"
#include "platform/host/linux/proc_files.h"
#include "platform/host/linux/process_info.h"
#include "platform/host/linux/sandbox.h"
#include "platform/host/linux/tcp_dump.h"
#include "platform/host/names.h"
#include "tests/platform/host/linux/sandbox_children.h"

using namespace qv::host;
using qv::host::testing::ChildProcess;
using qv::host::testing::Ports;
using qv::host::testing::readPorts;
using qv::host::testing::dropNetworkAdministration;
using qv::host::testing::inSandbox;
using qv::host::testing::nextProcessIdWillBe;
using qv::host::testing::waitForState;

namespace {

const uint32_t kLoopback = rowAddress(127, 0, 0, 1);

// The sockets here bind to port 0 and let the kernel choose, so the only way to learn the port is
// to ask getsockname; ntohs turns it into host order.
uint16_t boundPort(int s) {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    return ntohs(a.sin_port);
}

// The address is zeroed by a{}, so sin_port is 0 and the kernel picks a free loopback port. The
// backlog of 16 lets connects complete before any accept, which connectionHolder relies on.
// Returns -1 when bind or listen fails.
int listenOnLoopback() {
    int l = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(l, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(l, 16) != 0) return -1;
    return l;
}

// An IPv6 listener on "::" that also takes IPv4 clients; -1 when it cannot be made. port: where
// it listens.
int listenDualStack(uint16_t& port) {
    // IPV6_V6ONLY is set to 0 before bind, so IPv4 clients reach this listener and show up as
    // IPv4-mapped addresses.
    int l = ::socket(AF_INET6, SOCK_STREAM, 0);
    int off = 0;
    ::setsockopt(l, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_any;
    socklen_t len = sizeof a;
    // a is all zeros: the wildcard address "::" and port 0, so the kernel chooses the port.
    if (::bind(l, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(l, 4) != 0) return -1;
    ::getsockname(l, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin6_port);
    return l;
}

// A socket that is only bound, neither listening nor connected.
int boundOnly() {
    // Bound to a kernel-chosen loopback port but never listening. The tests expect it to give no
    // TCP row, no netstat owner and no change of the table stamp.
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return -1;
    return s;
}

// A blocking connect. On loopback it returns once the handshake is done, even if the listener has
// not yet called accept, because the listener's backlog queues the connection.
int connectTo(uint16_t port) {
    int c = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return -1;
    return c;
}

// A child holding a listener and one connection to it (both ends). It prints
// "<listen port> <client port>", then answers commands: "recv" gives the errno of a read on the
// client end (0 when the read would only block), "close" closes the client end first and then
// the server end (leaving the client's side in TIME_WAIT), "quit" ends it.
int connectionHolder(const ChildProcess::Channel& ch) {
    // The connect finishes before accept is called, because the listener queues the connection. So
    // one thread can make both ends in this order.
    int l = listenOnLoopback();
    uint16_t port = boundPort(l);
    int client = connectTo(port);
    int server = ::accept(l, nullptr, nullptr);
    // Exit status 2 tells the parent that setup failed before any ports were written.
    if (l < 0 || client < 0 || server < 0) return 2;
    // Two ports separated by a space, for example "40000 40001". This is the line readPorts parses
    // into the listen and client ports.
    ch.writeLine(std::to_string(port) + " " + std::to_string(boundPort(client)));
    for (;;) {
        std::string cmd = ch.readLine();
        if (cmd == "recv") {
            char b;
            // MSG_DONTWAIT makes a read on a healthy idle connection fail with EAGAIN at once
            // instead of blocking. That case and a read of 0 bytes both report 0. After the
            // connection is deleted from outside, the errno is ECONNABORTED.
            ssize_t n = ::recv(client, &b, 1, MSG_DONTWAIT);
            ch.writeLine(std::to_string(n < 0 && errno != EAGAIN ? errno : 0));
        } else if (cmd == "close") {
            ::close(client);
            ::usleep(20000);
            ::close(server);
            // The client end is closed first, so it is the side that lingers in TIME_WAIT; the
            // short sleep lets its FIN be handled before the server end closes. "closed" is
            // written only after both closes, so the parent may read the tables as soon as it sees
            // the line.
            ch.writeLine("closed");
        } else {
            // Any command other than "recv" or "close", "quit" among them, ends the child with
            // status 0 and closes its sockets.
            return 0;
        }
    }
}

// The TcpRow expected for a loopback socket. A remotePort of 0 stands for a listener, whose remote
// address is 0 as well. For example, row(kTcpListen, 40000, 0) gives the state, kLoopback,
// rowPort(40000), 0 and rowPort(0).
TcpRow row(uint32_t state, uint16_t localPort, uint16_t remotePort) {
    return {state, kLoopback, rowPort(localPort), remotePort ? kLoopback : 0, rowPort(remotePort)};
}

// An exact match of every field through TcpRow's operator==, so a row with the right ports but the
// wrong state does not count.
bool hasRow(const std::vector<TcpRow>& rows, const TcpRow& r) {
    return std::find(rows.begin(), rows.end(), r) != rows.end();
}

// The netstat line for one connection, in the command's columns.
std::string netstatLine(uint16_t localPort, uint16_t remotePort, const std::string& state, pid_t pid) {
    auto pad = [](std::string s, size_t width) {
        s.append(s.size() < width ? width - s.size() : 1, ' ');
        return s;
    };
    // Two leading spaces, then columns of 7, 23, 23 and 16 characters, then the owner's pid and
    // CRLF. This is the layout of the header that NetstatResult is checked against further down.
    return "  " + pad("TCP", 7) + pad("127.0.0.1:" + std::to_string(localPort), 23) +
           pad("127.0.0.1:" + std::to_string(remotePort), 23) + pad(state, 16) + std::to_string(pid) + "\r\n";
}

}  // namespace

// The sandbox has its own network namespace, so the child's three sockets are the only TCP sockets
// with rows, apart from the bound-only one made below.
TEST(LinuxHostSandbox, TcpTableListsTheChildsListenerAndBothEnds) {
    inSandbox([] {
        ChildProcess child(connectionHolder);
        Ports p = readPorts(child);
        // A socket that is only bound is no connection and no listener: no row, no owner.
        const int bound = boundOnly();
        ASSERT_GE(bound, 0);
        LinuxHost host;
        std::vector<TcpRow> rows;
        // readTcpTable fills rows and reports whether the table could be read.
        ASSERT_TRUE(host.readTcpTable(rows));
        // Exactly the listener and the two ends of the connection; the bound-only socket adds
        // nothing.
        EXPECT_EQ(rows.size(), 3u);
        EXPECT_FALSE(hasRow(rows, row(kTcpClosed, boundPort(bound), 0)));
        // Each netstat line ends with the owner's pid and CRLF. The test process holds only the
        // bound socket, so its own pid must never end a line.
        EXPECT_EQ(host.runNetstat().output.find(std::to_string(::getpid()) + "\r\n"), std::string::npos);
        // The listener has no remote side, so its row has address 0 and port 0 there.
        EXPECT_TRUE(hasRow(rows, row(kTcpListen, p.listen, 0)));
        // The two ends have the same ports with local and remote swapped: the client's row here,
        // the server's on the next line.
        EXPECT_TRUE(hasRow(rows, row(kTcpEstablished, p.client, p.listen)));
        EXPECT_TRUE(hasRow(rows, row(kTcpEstablished, p.listen, p.client)));
        child.writeLine("quit");
    });
}

TEST(LinuxHostSandbox, TableAndNetstatHoldEveryConnection) {
    inSandbox([] {
        // Far more connections than a fixed table of 101 rows would hold.
        constexpr int kConnections = 150;
        // The accepted and connecting descriptors are never closed, so all 150 connections stay
        // established until the child exits.
        ChildProcess child([](const ChildProcess::Channel& ch) {
            int l = listenOnLoopback();
            uint16_t port = boundPort(l);
            for (int i = 0; i < kConnections; ++i)
                if (connectTo(port) < 0 || ::accept(l, nullptr, nullptr) < 0) return 2;
            ch.writeLine(std::to_string(port));
            ch.readLine();
            return 0;
        });
        // The child writes its port only after every connection exists, so waiting for that line
        // makes the table reads below see all of them.
        ASSERT_FALSE(child.readLine().empty());
        LinuxHost host;
        std::vector<TcpRow> rows;
        ASSERT_TRUE(host.readTcpTable(rows));
        // Two ends per connection plus the one listener: 2 × 150 + 1 = 301 rows.
        EXPECT_EQ(rows.size(), 2u * kConnections + 1);
        std::string out = host.runNetstat().output;
        // The leading space and the trailing CRLF make the match hit only the pid column at the
        // end of a line, not a port or another number that happens to contain the pid.
        std::string owner = " " + std::to_string(child.pid()) + "\r\n";
        size_t owned = 0;
        // Each search restarts one character past the last hit, so each line counts once.
        for (size_t at = out.find(owner); at != std::string::npos; at = out.find(owner, at + 1)) ++owned;
        // 300 owned lines: every end of every connection, and no line for the listener, which
        // netstat leaves out.
        EXPECT_EQ(owned, 2u * kConnections) << "every end, each with its owner";
        child.writeLine("quit");
    });
}

TEST(LinuxHostSandbox, NetstatTextNamesTheOwnersAndZeroForNone) {
    inSandbox([] {
        ChildProcess child(connectionHolder);
        Ports p = readPorts(child);
        LinuxHost host;
        NetstatResult r = host.runNetstat();
        ASSERT_EQ(r.failure, NetstatResult::kNone);
        // The exact header: a title line, an empty line, then the column names. Every line ends in
        // CRLF.
        std::string expected = "Active Connections\r\n\r\n"
                               "  Proto  Local Address          Foreign Address        State           PID\r\n";
        // Only the start of the output is compared, because the rows after it depend on ports
        // chosen at run time.
        EXPECT_EQ(r.output.substr(0, expected.size()), expected);
        EXPECT_NE(r.output.find(netstatLine(p.client, p.listen, "ESTABLISHED", child.pid())), std::string::npos)
            << r.output;
        EXPECT_NE(r.output.find(netstatLine(p.listen, p.client, "ESTABLISHED", child.pid())), std::string::npos)
            << r.output;
        EXPECT_EQ(r.output.find("LISTENING"), std::string::npos) << "listeners are not listed";
        // Three header lines plus the two ESTABLISHED ends give 5 line ends; the listener adds
        // none.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 5);

        // Once closed, the client's end lingers in TIME_WAIT with no process holding it.
        child.writeLine("close");
        // Waiting for "closed" guarantees that both closes have happened before netstat runs
        // again.
        ASSERT_EQ(child.readLine(), "closed");
        r = host.runNetstat();
        // No process holds a socket in TIME_WAIT, so its owner column is 0.
        EXPECT_NE(r.output.find(netstatLine(p.client, p.listen, "TIME_WAIT", 0)), std::string::npos) << r.output;
        child.writeLine("quit");
    });
}

TEST(LinuxHostSandbox, DeletingARowClosesExactlyThatConnection) {
    inSandbox([] {
        ChildProcess child(connectionHolder);
        Ports p = readPorts(child);
        LinuxHost host;
        // Not the delete state, or endpoints of no connection (a listener on the local port must
        // not be taken instead): nothing happens.
        EXPECT_FALSE(host.setTcpEntry(row(kTcpEstablished, p.client, p.listen)));
        // Local port p.listen with a remote port of p.client + 1 matches no connection. Only the
        // listener has that local port, and it must not be closed in its place.
        EXPECT_FALSE(host.setTcpEntry(row(kTcpDeleteTcb, p.listen, static_cast<uint16_t>(p.client + 1))));
        // All three rows are still there after both refusals.
        EXPECT_EQ(host.tcpTable().size(), 3u);

        // Without the network-administration capability the call fails and the connection stays.
        ChildProcess unprivileged([&](const ChildProcess::Channel&) {
            if (!dropNetworkAdministration()) return 2;
            LinuxHost weak;
            return weak.setTcpEntry(row(kTcpDeleteTcb, p.client, p.listen)) ? 1 : 0;
        });
        int status = unprivileged.wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        // A read answering "0" would only block, so the client's connection is still alive after
        // the refused delete.
        child.writeLine("recv");
        EXPECT_EQ(child.readLine(), "0");

        // The same row succeeds with the capability, and the delete targets the client's end.
        EXPECT_TRUE(host.setTcpEntry(row(kTcpDeleteTcb, p.client, p.listen)));
        child.writeLine("recv");
        // The child's next read on the deleted end fails with ECONNABORTED.
        EXPECT_EQ(child.readLine(), std::to_string(ECONNABORTED)) << "the child sees its connection fail";
        std::vector<TcpRow> rows = host.tcpTable();
        // The listener survives, so a delete removes only the connection it names.
        EXPECT_TRUE(hasRow(rows, row(kTcpListen, p.listen, 0)));
        EXPECT_FALSE(hasRow(rows, row(kTcpEstablished, p.client, p.listen)));
        child.writeLine("quit");
    });
}

TEST(LinuxHostSandbox, SaysWhichOfItsTwoCapabilitiesItHolds) {
    inSandbox([] {
        struct Case {
            const char* name;
            // Up to two capabilities to drop; -1 in a slot means nothing to drop there.
            int drop[2];  // -1: none
            bool canClose, canStopOthers;
        } cases[] = {
            {"both held", {-1, -1}, true, true},
            {"no network administration", {CAP_NET_ADMIN, -1}, false, true},
            {"no kill", {CAP_KILL, -1}, true, false},
            {"neither", {CAP_NET_ADMIN, CAP_KILL}, false, false},
        };
        // SCOPED_TRACE adds the case name to any failure inside this iteration.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Each case in a child of its own: a capability given up cannot be taken back.
            ChildProcess weak([&](const ChildProcess::Channel& ch) {
                for (int cap : c.drop)
                    if (cap >= 0 && !qv::host::testing::dropCapability(cap)) return 2;
                LinuxHost host;
                // std::to_string on a bool gives "1" or "0". For example, the "no kill" case
                // writes "1 0".
                ch.writeLine(std::to_string(host.canCloseConnections()) + " " +
                             std::to_string(host.canStopOtherUsersProcesses()));
                return 0;
            });
            // The expected line is built the same way from the case's flags, so the comparison is
            // between equal texts.
            EXPECT_EQ(weak.readLine(), std::to_string(c.canClose) + " " + std::to_string(c.canStopOthers));
            // A status other than 0 means the child failed to drop a capability.
            EXPECT_EQ(weak.wait(), 0);
        }
    });
}

TEST(LinuxHostSandbox, IpvFourConnectionsOfDualStackSocketsAreRowsToo) {
    inSandbox([] {
        // An IPv6 listener on "::" accepts an IPv4 client: its end is an IPv4-mapped socket.
        ChildProcess child([](const ChildProcess::Channel& ch) {
            uint16_t port = 0;
            // If the dual-stack listener cannot be made, the child exits with 2 and the port line
            // never comes.
            const int l = listenDualStack(port);
            if (l < 0) return 2;
            // A plain IPv4 client. The end that accept returns is an IPv6 socket holding the
            // mapped address of that client.
            int client = connectTo(port);
            int server = ::accept(l, nullptr, nullptr);
            if (client < 0 || server < 0) return 2;
            ch.writeLine(std::to_string(port) + " " + std::to_string(boundPort(client)));
            ch.readLine();
            return 0;
        });
        Ports p = readPorts(child);
        LinuxHost host;
        std::vector<TcpRow> rows = host.tcpTable();
        // The IPv4 client and the mapped server end give the two rows. The listener on "::" has no
        // IPv4 address, so it is not among them.
        EXPECT_EQ(rows.size(), 2u) << "the IPv6 listener is no IPv4 row";
        EXPECT_TRUE(hasRow(rows, row(kTcpEstablished, p.client, p.listen)));
        EXPECT_TRUE(hasRow(rows, row(kTcpEstablished, p.listen, p.client)));
        EXPECT_NE(host.runNetstat().output.find(netstatLine(p.listen, p.client, "ESTABLISHED", child.pid())),
                  std::string::npos);
        // A delete works on the mapped end too, addressed by its IPv4 ports.
        EXPECT_TRUE(host.setTcpEntry(row(kTcpDeleteTcb, p.listen, p.client)));
        EXPECT_FALSE(hasRow(host.tcpTable(), row(kTcpEstablished, p.listen, p.client)));
        child.writeLine("quit");
    });
}

TEST(LinuxHostSandbox, TableStampMovesWithTheRowsAndNotForASocketOnlyBound) {
    inSandbox([] {
        LinuxHost host;
        // The stamp comes as an optional, and the test requires a value to be present before
        // comparing stamps.
        std::optional<uint64_t> stamp = host.tcpTableStamp();
        ASSERT_TRUE(stamp);
        // Two reads with nothing changed in between must give the same stamp.
        EXPECT_EQ(host.tcpTableStamp(), stamp) << "nothing happened";
        size_t rows = host.tcpTable().size();
        // After each step the table has `change` rows more, and the stamp moved when the row count
        // did (and else, unless stampMayMove, stayed).
        auto step = [&](const char* name, int change, bool stampMayMove = false) {
            SCOPED_TRACE(name);
            // change may be negative; converting it to size_t wraps, and adding it to rows still
            // gives rows - 1 or rows - 2.
            const size_t wantRows = rows + static_cast<size_t>(change);
            // A close completes as the kernel takes the last packets; on loopback that is at once.
            for (int i = 0; i < 200 && host.tcpTable().size() != wantRows; ++i) ::usleep(10000);
            // The stamp is read before the final row check, so it belongs to a table at least as
            // new as the one the loop last saw.
            const std::optional<uint64_t> now = host.tcpTableStamp();
            ASSERT_EQ(host.tcpTable().size(), wantRows);
            // A changed row count must move the stamp. An unchanged one must leave it where it
            // was, unless the step says otherwise.
            if (wantRows != rows) {
                EXPECT_NE(now, stamp);
            } else if (!stampMayMove) {
                EXPECT_EQ(now, stamp);
            }
            // The new stamp and row count become the baseline for the next step.
            stamp = now;
            rows = wantRows;
        };
        const int bound = boundOnly();
        ASSERT_GE(bound, 0);
        // A bound-only socket changes neither the rows nor the stamp.
        step("a socket only bound", 0);
        const int l = listenOnLoopback();
        ASSERT_GE(l, 0);
        step("a listener", +1);
        int client = connectTo(boundPort(l));
        int server = ::accept(l, nullptr, nullptr);
        ASSERT_GE(client, 0);
        ASSERT_GE(server, 0);
        step("a connection", +2);
        // The client closes first below, so its port identifies the end left in TIME_WAIT.
        const uint16_t waiting = boundPort(client);
        ::close(client);
        ::usleep(20000);
        ::close(server);
        // From three rows to two: the server end disappears, while the client end stays on as a
        // TIME_WAIT row.
        step("both ends closed: the first to close waits in TIME_WAIT", -1);
        // Only the time-wait count moves (where the kernel lets a wait be ended).
        if (host.setTcpEntry(row(kTcpDeleteTcb, waiting, boundPort(l)))) step("the wait ended by the program", -1);
        client = connectTo(boundPort(l));
        server = ::accept(l, nullptr, nullptr);
        step("another connection", +2);
        // Deleting the client's end is expected to take both of this connection's rows out of the
        // table.
        ASSERT_TRUE(host.setTcpEntry(row(kTcpDeleteTcb, boundPort(client), boundPort(l))));
        step("closed by the program", -2);
        ::close(client);
        ::close(server);

        // IPv4 connections of dual-stack sockets are counted with IPv6.
        uint16_t port6 = 0;
        const int l6 = listenDualStack(port6);
        ASSERT_GE(l6, 0);
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_port = htons(port6);
        // The IPv6 listener adds no IPv4 row, but it may move the stamp, since IPv6 is counted
        // too.
        step("an IPv6 listener, no row", 0, true);
        client = ::socket(AF_INET6, SOCK_STREAM, 0);
        ASSERT_EQ(::inet_pton(AF_INET6, "::ffff:127.0.0.1", &a.sin6_addr), 1);
        ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << std::strerror(errno);
        server = ::accept(l6, nullptr, nullptr);
        ASSERT_GE(server, 0);
        // The row count grows by 2, so the stamp must move, even though the change comes from IPv6
        // sockets.
        step("a connection to it from a dual-stack socket: only IPv6 counts move", +2);
    });
}

TEST(LinuxHostSandbox, SocketDumpGivesWhatTheProcfsListsGive) {
    inSandbox([] {
        // Listener, both ends of a connection, a time-wait end, a dual-stack listener with an
        // IPv4 connection, and (where IPv6 works) a connection over the IPv6 loopback.
        ChildProcess closed(connectionHolder);
        // The first holder closes at once, which leaves its listener and a TIME_WAIT end.
        readPorts(closed);
        closed.writeLine("close");
        ASSERT_EQ(closed.readLine(), "closed");
        // The second holder keeps all three of its sockets open.
        ChildProcess open(connectionHolder);
        readPorts(open);
        int l6 = ::socket(AF_INET6, SOCK_STREAM, 0);
        int off = 0;
        ::setsockopt(l6, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        socklen_t len = sizeof a;
        // a is all zeros: the wildcard "::" and port 0; the chosen port is read back afterwards.
        ASSERT_EQ(::bind(l6, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ASSERT_EQ(::listen(l6, 4), 0);
        ::getsockname(l6, reinterpret_cast<sockaddr*>(&a), &len);
        // Never accepted: the mapped server end waits in the listener's queue, yet it already has
        // a row.
        int mappedClient = connectTo(ntohs(a.sin6_port));
        ASSERT_GE(mappedClient, 0);
        int v6Client = ::socket(AF_INET6, SOCK_STREAM, 0);
        a.sin6_addr = in6addr_loopback;
        // An IPv6 connection over ::1 where the sandbox supports it. v records the result only for
        // the failure message.
        bool v6 = ::connect(v6Client, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        // Bound only, so it is in neither list and must be left out of both.
        ASSERT_GE(boundOnly(), 0);  // neither list holds it

        // Every field both sources fill, the inode and the mapped flag included, so equal keys
        // mean equal entries.
        auto key = [](const procfs::TcpEntry& e) {
            return std::tuple(e.row.state, e.row.localAddress, e.row.localPort, e.row.remoteAddress,
                              e.row.remotePort, e.inode, e.mapped);
        };
        // Sorted keys make the comparison independent of the order each source lists its entries
        // in.
        auto sorted = [&](const std::vector<procfs::TcpEntry>& entries) {
            std::vector<decltype(key(entries[0]))> keys;
            for (const auto& e : entries) keys.push_back(key(e));
            std::sort(keys.begin(), keys.end());
            return keys;
        };
        std::vector<procfs::TcpEntry> dumped, listed;
        std::string buffer;
        // dumpTcpSockets fills dumped and is given buffer to use.
        ASSERT_TRUE(sockdiag::dumpTcpSockets(dumped, buffer)) << std::strerror(errno);
        // A file that cannot be read is skipped; /proc/net/tcp6 entries are parsed with the IPv6
        // flag.
        for (auto [path, ipv6] : {std::pair{"/proc/net/tcp", false}, std::pair{"/proc/net/tcp6", true}})
            if (auto text = procfs::readWholeFile(std::string(path))) procfs::appendTcpEntries(*text, ipv6, listed);
        EXPECT_EQ(sorted(dumped), sorted(listed));
        // 2 + 3 rows of the children (the closed one keeps its listener and the end in
        // time-wait), the IPv4 client of the dual-stack listener and the mapped end it reached;
        // neither the listener on "::" nor the IPv6 connection is a row.
        EXPECT_EQ(dumped.size(), 7u) << (v6 ? "with" : "without") << " an IPv6 connection";
        // Exactly one entry has the mapped flag: the queued server end of the dual-stack listener.
        EXPECT_EQ(std::count_if(dumped.begin(), dumped.end(), [](const procfs::TcpEntry& e) { return e.mapped; }), 1);
        // The TIME_WAIT end belongs to no socket file, so its inode is 0, and it is the only entry
        // like that.
        EXPECT_EQ(std::count_if(dumped.begin(), dumped.end(),
                                [](const procfs::TcpEntry& e) { return e.row.state == kTcpTimeWait && e.inode == 0; }),
                  1);
        open.writeLine("quit");
        closed.writeLine("quit");
    });
}

TEST(LinuxHostSandbox, SuspendCountsPerThreadAndStopsTheProcessWhileAnyIsHeld) {
    inSandbox([] {
        ChildProcess child([](const ChildProcess::Channel& ch) {
            // The worker sends its thread id and then sleeps for good in pause.
            std::thread worker([&] {
                ch.writeLine(std::to_string(::gettid()));
                for (;;) ::pause();
            });
            // Detached, so the child's return ends the whole process, worker included.
            worker.detach();
            ch.readLine();
            return 0;
        });
        // The main thread's id is the process id.
        uint32_t mainThread = static_cast<uint32_t>(child.pid());
        uint32_t worker = static_cast<uint32_t>(std::stoul(child.readLine()));
        LinuxHost host;
        auto threads = host.threadSnapshot();
        // Each snapshot entry pairs a thread id with the id of its process.
        EXPECT_NE(std::find(threads.begin(), threads.end(), ThreadEntry{mainThread, mainThread}), threads.end());
        EXPECT_NE(std::find(threads.begin(), threads.end(), ThreadEntry{worker, mainThread}), threads.end());

        // The result is the hold count before the call, and a thread nobody holds has a count of
        // 0.
        EXPECT_EQ(host.resumeThread(worker), 0) << "resuming a running thread does nothing";
        // 'S' is the sleeping state the child shows while nothing stops it.
        EXPECT_EQ(waitForState(child.pid(), 'S'), 'S');

        // The main thread's count goes 0 → 1 → 2, and each call returns the value before it: 0,
        // then 1.
        EXPECT_EQ(host.suspendThread(mainThread), 0);
        EXPECT_EQ(host.suspendThread(mainThread), 1);
        EXPECT_EQ(host.suspendThread(worker), 0);
        // While any thread is held, the whole process shows the stopped state 'T'.
        EXPECT_EQ(waitForState(child.pid(), 'T'), 'T');
        // Resuming returns the count before the call: 2, then 1, leaving the main thread at 0.
        EXPECT_EQ(host.resumeThread(mainThread), 2);
        EXPECT_EQ(host.resumeThread(mainThread), 1);
        // The worker is still held at 1, so the process stays stopped.
        EXPECT_EQ(waitForState(child.pid(), 'T'), 'T') << "the worker is still suspended";
        EXPECT_EQ(host.resumeThread(worker), 1);
        EXPECT_EQ(waitForState(child.pid(), 'S'), 'S');
        // Resuming at 0 returns 0 and changes nothing.
        EXPECT_EQ(host.resumeThread(mainThread), 0);

        // An id with no thread here gives kThreadCallFailed rather than a count.
        EXPECT_EQ(host.suspendThread(999999), kThreadCallFailed);

        // A host that goes away lets go of what it holds.
        {
            // This host holds the worker on its own, beside the outer host, whose counts are all 0
            // by now.
            LinuxHost shortLived;
            EXPECT_EQ(shortLived.suspendThread(worker), 0);
            EXPECT_EQ(waitForState(child.pid(), 'T'), 'T');
        }
        // Destroying shortLived released its hold, so the process runs again.
        EXPECT_EQ(waitForState(child.pid(), 'S'), 'S');
        child.writeLine("quit");
    });
}

namespace {

// A child that waits for a line.
int waitsForALine(const ChildProcess::Channel& ch) {
    // The child blocks until the parent writes a line, so it stays in state 'S' until then.
    ch.readLine();
    return 0;
}

// A process the host has suspended ends (killed and reaped by someone else), and a newcomer
// gets its id: returned with the id and whether both started in the same clock tick, which a
// check of start times cannot tell apart.
struct Recycled {
    // The process now running under the reused id, owned by the caller.
    std::unique_ptr<ChildProcess> newcomer;
    pid_t id = 0;
    // True when the newcomer's start time equals the old process's, so a start-time check would
    // see the same process.
    bool sameTick = false;
};
Recycled recycleAfterSuspend(LinuxHost& host) {
    Recycled r;
    // Stays 0 if the stat cannot be read, and then sameTick can only match a newcomer with a start
    // time of 0.
    uint64_t started = 0;
    {
        ChildProcess held(waitsForALine);
        r.id = held.pid();
        if (auto s = procfs::processStat(static_cast<uint32_t>(r.id))) started = s->startTime;
        // The host now holds the process, which is then killed with SIGKILL and reaped by the
        // test, not by the host.
        EXPECT_EQ(host.suspendThread(static_cast<uint32_t>(r.id)), 0);
        ::kill(r.id, SIGKILL);
        held.wait();
    }
    // Makes the next process created in this namespace get r.id.
    EXPECT_TRUE(nextProcessIdWillBe(r.id)) << "the namespace does not let the test choose an id";
    r.newcomer = std::make_unique<ChildProcess>(waitsForALine);
    EXPECT_EQ(r.newcomer->pid(), r.id);
    // Start times are compared in clock ticks, so two processes started in the same tick look
    // alike.
    if (auto s = procfs::processStat(static_cast<uint32_t>(r.id))) r.sameTick = s->startTime == started;
    return r;
}

char stateOf(pid_t pid) {
    auto s = procfs::processStat(static_cast<uint32_t>(pid));
    return s ? s->state : '?';
}

}  // namespace

// Whatever the host would still do to the process it held must not reach the newcomer: it is
// neither continued (after the test stopped it), nor counted as suspended, nor killed.
TEST(LinuxHostSandbox, ARecycledProcessIdIsNeverSignalled) {
    inSandbox([] {
        // sameTick counts the rounds where start times could not tell the two processes apart.
        int sameTick = 0, rounds = 0;
        for (; rounds < 10; ++rounds) {
            {
                LinuxHost host;
                Recycled r = recycleAfterSuspend(host);
                sameTick += r.sameTick;
                ::kill(r.id, SIGSTOP);
                // The newcomer is stopped by the test itself, so any continue the host sent would
                // show as a state change.
                ASSERT_EQ(waitForState(r.id, 'T'), 'T');
                // The host's hold on the old process must not turn into a resume of the newcomer.
                EXPECT_EQ(host.resumeThread(static_cast<uint32_t>(r.id)), kThreadCallFailed);
                ::usleep(2000);
                // 2 ms gives a wrongly sent SIGCONT time to take effect before the state is
                // checked.
                EXPECT_EQ(stateOf(r.id), 'T') << "the newcomer was continued";
                ::kill(r.id, SIGCONT);
            }
            {
                LinuxHost host;
                Recycled r = recycleAfterSuspend(host);
                // The host still counts the old process as held, but that count must not carry
                // over to the newcomer.
                EXPECT_EQ(host.suspendThread(static_cast<uint32_t>(r.id)), kThreadCallFailed)
                    << "a suspend of the held thread's id reported as done";
                EXPECT_EQ(waitForState(r.id, 'S'), 'S');
            }
            {
                LinuxHost host;
                Recycled r = recycleAfterSuspend(host);
                // Terminating the recycled id must be refused and send no signal.
                EXPECT_FALSE(host.terminateProcess(static_cast<uint32_t>(r.id), 0));
                EXPECT_EQ(waitForState(r.id, 'S'), 'S') << "the newcomer was killed";
            }
            {
                std::unique_ptr<ChildProcess> newcomer;
                pid_t id = 0;
                {
                    LinuxHost host;
                    Recycled r = recycleAfterSuspend(host);
                    // The newcomer is moved out so that it outlives the host created in this
                    // block.
                    newcomer = std::move(r.newcomer);
                    id = r.id;
                    ::kill(id, SIGSTOP);
                    ASSERT_EQ(waitForState(id, 'T'), 'T');
                }  // the host ends and lets go of what it holds
                ::usleep(2000);
                // When the host is destroyed it lets go of what it held, and that must not
                // continue the stopped newcomer.
                EXPECT_EQ(stateOf(id), 'T') << "the newcomer was continued by the host's end";
                ::kill(id, SIGCONT);
            }
            // Stops after any failure, or once 3 rounds have had the newcomer start in the same
            // tick, the case a start-time check cannot decide.
            if (::testing::Test::HasFailure() || sameTick >= 3) break;
        }
        std::printf("%d of %d rounds had the newcomer start in the held process's clock tick\n", sameTick,
                    rounds + 1);
    });
}

// Another hand continues a process the host holds stopped, the held thread ends, and a newcomer
// gets its id: suspending that id is no success and stops nobody.
TEST(LinuxHostSandbox, AHeldThreadWhoseIdWentToANewcomerIsNotCountedAsSuspended) {
    inSandbox([] {
        ChildProcess held([](const ChildProcess::Channel& ch) {
            // The worker polls end every millisecond instead of blocking, so it ends soon after
            // the flag is set.
            std::atomic<bool> end{false};
            std::thread worker([&] {
                ch.writeLine(std::to_string(::gettid()));
                while (!end) ::usleep(1000);
            });
            // On "end" the worker is told to stop and is joined, and "ended" is written only after
            // that.
            ch.readLine();
            end = true;
            worker.join();
            ch.writeLine("ended");
            ch.readLine();
            return 0;
        });
        // The worker's thread id, which is the id the newcomer must get.
        const auto worker = static_cast<pid_t>(std::stol(held.readLine()));
        LinuxHost host;
        // Holding the worker stops the whole process.
        ASSERT_EQ(host.suspendThread(static_cast<uint32_t>(worker)), 0);
        ASSERT_EQ(waitForState(held.pid(), 'T'), 'T');
        ::kill(held.pid(), SIGCONT);
        // The SIGCONT just sent from outside let the process run again, so it can now end its
        // worker while the host still counts the worker as held.
        held.writeLine("end");
        ASSERT_EQ(held.readLine(), "ended");
        // The id is free a moment after the thread has ended.
        std::unique_ptr<ChildProcess> newcomer;
        // The ended thread's id may not be free at once. Each try forces the next id and makes a
        // newcomer; one with the wrong id is dropped, and after the first try each retry waits 1
        // ms, up to 1000 tries.
        for (int i = 0; i < 1000 && !(newcomer && newcomer->pid() == worker); ++i) {
            if (newcomer) ::usleep(1000);
            newcomer.reset();
            ASSERT_TRUE(nextProcessIdWillBe(worker)) << "the namespace does not let the test choose an id";
            newcomer = std::make_unique<ChildProcess>(waitsForALine);
        }
        ASSERT_EQ(newcomer->pid(), worker);

        // The host's old count for this id belongs to the ended thread and must not count as a
        // success.
        EXPECT_EQ(host.suspendThread(static_cast<uint32_t>(worker)), kThreadCallFailed)
            << "a suspend of a thread that is no longer there reported as done";
        EXPECT_EQ(waitForState(worker, 'S'), 'S') << "the newcomer was stopped";
        EXPECT_EQ(waitForState(held.pid(), 'S'), 'S');
        // The host forgets the stale hold, so a new suspend starts at 0 and stops the newcomer.
        EXPECT_EQ(host.suspendThread(static_cast<uint32_t>(worker)), 0) << "the newcomer's thread, held afresh";
        EXPECT_EQ(waitForState(worker, 'T'), 'T');
        // One resume brings the count from 1 back to 0 and returns 1.
        EXPECT_EQ(host.resumeThread(static_cast<uint32_t>(worker)), 1);
        EXPECT_EQ(waitForState(worker, 'S'), 'S');
        newcomer->writeLine("quit");
        held.writeLine("quit");
    });
}

// The descriptors this process has open.
int openDescriptors() {
    int n = 0;
    // Counts the entries under /proc/self/fd. The directory's own descriptor is counted too, the
    // same way on every call.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST(LinuxHostSandbox, AStoppedChildEndedByAnotherHandIsLetGoAtTheNextTableRead) {
    inSandbox([] {
        LinuxHost host;
        // The baseline is taken after a table read, just as the final count below is.
        host.tcpTable();
        const int before = openDescriptors();
        for (int i = 0; i < 3; ++i) {
            ChildProcess child([](const ChildProcess::Channel& ch) {
                ch.readLine();
                return 0;
            });
            // Held by the host, then killed and reaped by the test while still held.
            ASSERT_EQ(host.suspendThread(static_cast<uint32_t>(child.pid())), 0);
            EXPECT_EQ(waitForState(child.pid(), 'T'), 'T');
            ::kill(child.pid(), SIGKILL);  // the test started it
            child.wait();
        }
        // Each of the three dead children is still held by a descriptor until the next table read.
        EXPECT_GT(openDescriptors(), before) << "each stopped child is held by a descriptor";
        // This table read releases the holds on processes that have ended, bringing the count back
        // to the baseline.
        host.tcpTable();
        EXPECT_EQ(openDescriptors(), before);
    });
}

TEST(LinuxHostSandbox, TerminateKillsTheChild) {
    inSandbox([] {
        ChildProcess child([](const ChildProcess::Channel& ch) {
            ch.readLine();
            return 0;
        });
        LinuxHost host;
        // The child is held stopped, and terminating must kill it all the same.
        EXPECT_EQ(host.suspendThread(static_cast<uint32_t>(child.pid())), 0);
        EXPECT_TRUE(host.terminateProcess(static_cast<uint32_t>(child.pid()), 0));
        int status = child.wait();
        // The child dies from SIGKILL rather than exiting.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        // Once the child is gone, terminating the same id is refused.
        EXPECT_FALSE(host.terminateProcess(static_cast<uint32_t>(child.pid()), 0)) << "gone";
        // Its hold went with it: resuming fails rather than returning a count.
        EXPECT_EQ(host.resumeThread(static_cast<uint32_t>(child.pid())), kThreadCallFailed);
    });
}

TEST(LinuxHostSandbox, NeverTouchesProcessZeroOneItselfOrItsParent) {
    inSandbox([] {
        // A host in a grandchild: its own process and its parent are then neither 0 nor 1.
        ChildProcess parent([](const ChildProcess::Channel& ch) {
            // The grandchild's parent, whose pid is neither 0 nor 1 inside the sandbox.
            pid_t parentPid = ::getpid();
            ChildProcess self([&](const ChildProcess::Channel&) {
                LinuxHost host;
                int faults = 0;
                // The four ids the host must refuse: 0, 1, its parent and its own process.
                for (uint32_t pid : {0u, 1u, static_cast<uint32_t>(parentPid), static_cast<uint32_t>(::getpid())}) {
                    // Each call that does not refuse adds 1, because bool and comparison results
                    // convert to 0 or 1.
                    faults += host.mayControlProcess(pid);
                    faults += host.terminateProcess(pid, 0);
                    faults += host.suspendThread(pid) != kThreadCallFailed;
                    faults += host.resumeThread(pid) != kThreadCallFailed;
                }
                // Any other thread of the program's own process is refused as well.
                std::atomic<uint32_t> worker{0};
                std::atomic<bool> stop{false};
                std::thread t([&] {
                    worker = static_cast<uint32_t>(::gettid());
                    while (!stop) ::usleep(1000);
                });
                while (worker == 0) ::usleep(1000);
                faults += host.suspendThread(worker) != kThreadCallFailed;
                faults += host.resumeThread(worker) != kThreadCallFailed;
                stop = true;
                t.join();
                // The exit status carries the number of faults, so 0 means every call was refused.
                return faults;
            });
            int status = self.wait();
            // "killed" when the grandchild ended by a signal, for example if the host had stopped
            // or killed its own process.
            ch.writeLine(WIFEXITED(status) ? std::to_string(WEXITSTATUS(status)) : "killed");
            ch.readLine();
            return 0;
        });
        EXPECT_EQ(parent.readLine(), "0");
        // The parent keeps waiting for a line, so state 'S' shows that nothing stopped or killed
        // it.
        EXPECT_EQ(waitForState(parent.pid(), 'S'), 'S') << "the parent was neither stopped nor killed";
        LinuxHost host;
        // For the test's own host, id 1 is this test process, and it is refused.
        EXPECT_FALSE(host.mayControlProcess(1));
        // The parent is an ordinary child of the test, so it may be controlled.
        EXPECT_TRUE(host.mayControlProcess(static_cast<uint32_t>(parent.pid())));
        parent.writeLine("quit");
    });
}

TEST(LinuxHostSandbox, ProcessesAndPaths) {
    inSandbox([] {
        ChildProcess child([](const ChildProcess::Channel& ch) {
            ch.readLine();
            return 0;
        });
        LinuxHost host;
        auto ids = host.processIds();
        // Id 1 is the test process itself, because the sandbox starts its own pid namespace.
        EXPECT_NE(std::find(ids.begin(), ids.end(), 1u), ids.end());
        EXPECT_NE(std::find(ids.begin(), ids.end(), static_cast<uint32_t>(child.pid())), ids.end());
        char self[4096];
        ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
        ASSERT_GT(n, 0);
        // The child is a fork of the test, so its executable path is the test binary's.
        EXPECT_EQ(host.processPath(static_cast<uint32_t>(child.pid())), std::string(self, static_cast<size_t>(n)));
        // An id with no process here gives an empty path.
        EXPECT_EQ(host.processPath(999999), "");
        child.writeLine("quit");
    });
}

TEST(LinuxHostSandbox, CountersOfAFreshNetworkNamespace) {
    inSandbox([] {
        ChildProcess child(connectionHolder);
        readPorts(child);
        LinuxHost host;
        auto tcp = host.tcpStatistics();
        ASSERT_TRUE(tcp);
        EXPECT_EQ(tcp->maxConn, 0xFFFFFFFFu) << "dynamic maximum";
        // One connect and one accept in this namespace, giving one active open, one passive open
        // and two established connections.
        EXPECT_EQ(tcp->activeOpens, 1u);
        EXPECT_EQ(tcp->passiveOpens, 1u);
        EXPECT_EQ(tcp->currEstab, 2u);
        auto ip = host.ipStatistics();
        ASSERT_TRUE(ip);
        EXPECT_EQ(ip->defaultTTL, 64u);
        EXPECT_GT(ip->inReceives, 0u);
        // Loopback is the only interface and holds the only address.
        EXPECT_EQ(ip->numIf, 1u);
        EXPECT_EQ(ip->numAddr, 1u);
        EXPECT_TRUE(host.udpStatistics());
        EXPECT_TRUE(host.icmpStatistics());
        // The table's three rows, not the two that currEstab counts.
        EXPECT_EQ(tcp->numConns, 3u) << "the TCP table's rows: the listener and both ends";
        {
            // A second holder: the count follows the table as the poll reads it.
            ChildProcess second(connectionHolder);
            readPorts(second);
            // The table is read first, so numConns includes the second holder's three rows: 3 + 3
            // = 6.
            host.tcpTable();
            EXPECT_EQ(host.tcpStatistics()->numConns, 6u);
            second.writeLine("quit");
        }

        auto interfaces = host.interfaceTable();
        ASSERT_TRUE(interfaces);
        // Only loopback exists in the sandbox's namespace, so there is one row.
        ASSERT_EQ(interfaces->size(), 1u);
        const InterfaceRow& lo = interfaces->front();
        EXPECT_EQ(lo.name, "lo");
        EXPECT_EQ(lo.index, 1u);
        EXPECT_EQ(lo.type, uint32_t{kIfLoopback});
        // The MTU loopback gets in a fresh namespace.
        EXPECT_EQ(lo.mtu, 65536u);
        EXPECT_TRUE(lo.physicalAddress.empty());
        EXPECT_EQ(lo.adminStatus, uint32_t{kIfAdminUp});
        EXPECT_EQ(lo.operStatus, uint32_t{kIfOperOperational});
        EXPECT_GT(lo.inOctets, 0u);
        // Every packet sent on loopback is also received on it, so both counters agree.
        EXPECT_EQ(lo.inOctets, lo.outOctets) << "loopback receives what it sends";
        child.writeLine("quit");
    });
}

TEST(LinuxHostSandbox, OnlineOnlyWithADefaultRoute) {
    inSandbox([] {
        LinuxHost host;
        // A fresh namespace has no default route: offline, with no flags.
        EXPECT_EQ(host.internetState(), (InternetState{false, 0}));
        rtentry route{};
        auto* any = reinterpret_cast<sockaddr_in*>(&route.rt_dst);
        any->sin_family = AF_INET;
        reinterpret_cast<sockaddr_in*>(&route.rt_genmask)->sin_family = AF_INET;
        route.rt_flags = RTF_UP;
        char dev[] = "lo";
        route.rt_dev = dev;
        int s = ::socket(AF_INET, SOCK_DGRAM, 0);
        // Adding a route needs network administration, which the sandbox grants the test.
        ASSERT_EQ(::ioctl(s, SIOCADDRT, &route), 0) << std::strerror(errno);
        ::close(s);
        // With a default route the host reports being online, with the LAN and configured flags.
        EXPECT_EQ(host.internetState(), (InternetState{true, kInternetLan | kInternetConfigured}));
    });
}

TEST(LinuxHostSandbox, NamesAndFolders) {
    inSandbox([] {
        // Only loopback exists here, so no lookup can leave the machine.
        LinuxHost host;
        // A numeric string is parsed straight into an address.
        EXPECT_EQ(host.hostByName("127.0.0.1"), kLoopback);
        // A name under .invalid can never resolve.
        EXPECT_EQ(host.hostByName("no-such-host.invalid"), std::nullopt);
        // An empty name gives no address rather than an error.
        EXPECT_EQ(host.hostByName(""), std::nullopt);
        // A documentation-range address that nothing here names.
        EXPECT_EQ(host.hostByAddress(rowAddress(192, 0, 2, 199)), std::nullopt) << "an address without a name";
        // On Linux the directory reported for this is the root.
        EXPECT_EQ(host.windowsDirectory(), "/");
        // QV_SOURCE_DIR is given at build time, so this file exists wherever the tests are built.
        auto stamp = host.fileModified(QV_SOURCE_DIR "/CMakeLists.txt");
        ASSERT_TRUE(stamp);
        EXPECT_GE(stamp->year, 2020);
        // A missing file gives no stamp.
        EXPECT_EQ(host.fileModified("/no/such/file"), std::nullopt);
    });
}
