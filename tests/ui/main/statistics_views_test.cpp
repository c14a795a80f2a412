// The statistics lists, the interface status and the bandwidth figure over a simulated
// machine's counters.
#include <gtest/gtest.h>

#include "tests/ui/main/views_fixture.h"
#include "ui/main/interface_status.h"
#include "ui/main/statistics_rows.h"
#include "ui/main/statistics_views.h"

namespace qv::ui::testing {
namespace {

using StatisticsViewsTest = ViewsTest;

host::InterfaceRow iface(uint32_t type, uint64_t in, uint64_t out, uint32_t index = 1) {
    host::InterfaceRow r;
    r.index = index;
    r.type = type;
    r.inOctets = in;
    r.outOctets = out;
    return r;
}

TEST_F(StatisticsViewsTest, LogstatBuildsTheFourListsWithTheirLabelsAndValues) {
    host::TcpStats tcp;
    tcp.rtoAlgorithm = 1;
    tcp.maxConn = 0xFFFFFFFFu;  // a dynamic maximum
    tcp.inSegs = 0x80000000u;   // past the signed range
    sim.setTcpStatistics(tcp);
    host::IcmpStats icmp;
    icmp.in.msgs = 52;
    icmp.out.msgs = 61;
    sim.setIcmpStatistics(icmp);
    StatisticsViews views(form.ListView1, form.ListView2, form.ListView3, form.ListView4);
    views.logstat();

    EXPECT_EQ(rows(form.ListView1),
              (std::vector<std::string>{"Timeout algorithm=1", "Minimum timeout=0", "Maximum timeout=0",
                                        "Maximum connections=-1", "Active opens=0", "Passive opens=0",
                                        "Failed attempts=0", "Establised connections reset=0",
                                        "Established connections=0", "Segments received=2147483648",
                                        "Segment sent=0", "Segments retransmitted=0", "Incoming errors=0",
                                        "Outgoing resets=0", "Cumulative connections=0"}));
    std::vector<std::string> ip;
    for (auto l : kIpRowLabels) ip.push_back(std::string(l) + "=0");
    EXPECT_EQ(rows(form.ListView2), ip);
    EXPECT_EQ(ip.front(), "IP forwarding enabled or disabled=0");
    EXPECT_EQ(ip[13], "datagrams for which all frags didn't arrive=0");
    EXPECT_EQ(ip.back(), "number of routes in routing table=0");
    EXPECT_EQ(rows(form.ListView3),
              (std::vector<std::string>{"received datagrams=0", "datagrams for which no port=0",
                                        "errors on received datagrams=0", "sent datagrams=0",
                                        "number of entries in UDP listener table=0"}));
    ASSERT_EQ(form.ListView4.ListItems().Count(), 13);
    EXPECT_EQ(rows(form.ListView4).front(), "number of messages=52") << "the incoming half";
    EXPECT_EQ(rows(form.ListView4).back(), "address mask replies=0");
    EXPECT_EQ(form.ListView4.ListItems()(3).Text(), "destination unreachable messages");
    EXPECT_EQ(form.ListView4.ListItems()(8).Text(), "echo requests");
}

TEST_F(StatisticsViewsTest, ARefreshRewritesOnlyTheRowsThatChanged) {
    host::TcpStats tcp;
    tcp.activeOpens = 10;
    tcp.currEstab = 3;
    sim.setTcpStatistics(tcp);
    StatisticsViews views(form.ListView1, form.ListView2, form.ListView3, form.ListView4);
    views.logstat();
    // Marks in every row show which ones the refreshes write.
    auto mark = [&] {
        for (int i = 1; i <= 15; ++i) form.ListView1.ListItems()(i).SubItems(1, "x");
    };
    mark();
    views.RefreshTcpStats();
    EXPECT_EQ(rows(form.ListView1)[4], "Active opens=x") << "unchanged figures leave every row untouched";

    tcp.activeOpens = 11;
    tcp.numConns = 0x80000001u;
    sim.setTcpStatistics(tcp);
    views.RefreshTcpStats();
    int written = 0;
    for (const auto& r : rows(form.ListView1)) written += r.back() != 'x';
    EXPECT_EQ(written, 2);
    EXPECT_EQ(rows(form.ListView1)[4], "Active opens=11");
    EXPECT_EQ(rows(form.ListView1)[14], "Cumulative connections=2147483649");

    sim.setTcpStatistics(std::nullopt);
    mark();
    views.RefreshTcpStats();
    EXPECT_EQ(rows(form.ListView1)[4], "Active opens=x") << "a failing call leaves the rows as they are";
}

TEST_F(StatisticsViewsTest, TheInterfaceStatusShowsTypeTotalsAndWhichTotalGrew) {
    engine::CIpHelper helper;
    AddActivityPictures(form.ImageList1);
    ASSERT_EQ(form.ImageList1.Count(), 4);
    InterfaceStatus status(helper, {form.lblType, form.lblRecv, form.lblSent, form.Image1, form.ImageList1});
    form.lblType.Caption("before");
    struct Tick {
        uint32_t type, in, out;
        const char *typeText, *recv, *sent;
        int picture;
    } ticks[] = {
        {6, 1234567, 0, "Ethernet", "1,234,567", "", 2},  // a sent total of 0 prints nothing
        {71, 1234567, 0, "Ethernet", "1,234,567", "", 1}, // a type not named leaves the label
        {24, 1234567, 10, "Loopback", "1,234,567", "10", 3},
        {23, 2000000, 20, "PPP", "2,000,000", "20", 4},
        {28, 2000000, 20, "SLIP", "2,000,000", "20", 1},
    };
    for (const Tick& t : ticks) {
        sim.setInterfaces(std::vector<host::InterfaceRow>{iface(t.type, t.in, t.out)});
        status.ShowInterfaceStatus();
        EXPECT_EQ(form.lblType.Caption(), t.typeText) << t.type;
        EXPECT_EQ(form.lblRecv.Caption(), t.recv);
        EXPECT_EQ(form.lblSent.Caption(), t.sent);
        EXPECT_EQ(form.Image1.Picture(), form.ImageList1(t.picture).Picture) << t.type;
    }

    // Counters past the signed range and a second interface: the sums are 64-bit.
    sim.setInterfaces(std::vector<host::InterfaceRow>{iface(6, 0xFFFFFFF0u, 0), iface(24, 0xFFFFFFF0u, 0)});
    status.ShowInterfaceStatus();
    EXPECT_EQ(form.lblRecv.Caption(), "8,589,934,560");
    // An interface that has moved more than 4 GiB: its counters are whole, not their low 32 bits.
    sim.setInterfaces(std::vector<host::InterfaceRow>{iface(6, 5000000000u, 0x100000001u)});
    status.ShowInterfaceStatus();
    EXPECT_EQ(form.lblRecv.Caption(), "5,000,000,000");
    EXPECT_EQ(form.lblSent.Caption(), "4,294,967,297");
    EXPECT_EQ(form.Image1.Picture(), form.ImageList1(3).Picture) << "the received total fell, the sent one grew";

    // No interface at all: everything stays; a machine without an interface table says so once.
    sim.setInterfaces(std::vector<host::InterfaceRow>{});
    status.ShowInterfaceStatus();
    EXPECT_EQ(form.lblType.Caption(), "Ethernet");
    EXPECT_EQ(form.lblRecv.Caption(), "5,000,000,000");
    sim.setInterfaces(std::nullopt);
    for (int i = 0; i < 100; ++i) status.ShowInterfaceStatus();
    EXPECT_EQ(boxes, std::vector<std::string>{"IP Helper is not supported by this system."});
}

TEST(InterfaceViews, TypeNamesActivityPicturesAndTotals) {
    const std::pair<int32_t, const char*> types[] = {{1, "Other"}, {6, "Ethernet"}, {9, "TokenRing"}, {15, "FDDI"},
                                                     {23, "PPP"},  {24, "Loopback"}, {28, "SLIP"}};
    for (auto [type, text] : types) EXPECT_EQ(InterfaceTypeText(type), text);
    EXPECT_EQ(InterfaceTypeText(71), std::nullopt);
    EXPECT_EQ(InterfaceTypeText(0), std::nullopt);
    EXPECT_EQ(ActivityPicture(false, false), 1);
    EXPECT_EQ(ActivityPicture(true, false), 2);
    EXPECT_EQ(ActivityPicture(false, true), 3);
    EXPECT_EQ(ActivityPicture(true, true), 4);
    EXPECT_EQ(ByteTotalText(0), "");
    EXPECT_EQ(ByteTotalText(999), "999");
    EXPECT_EQ(ByteTotalText(1234567), "1,234,567");
}

// The bandwidth over one or two interfaces (index 1 and 2), and what it shows when a counter goes
// past 2^32, wraps, is reset, or its interface goes away.
TEST_F(StatisticsViewsTest, TheBandwidthFigureIsTheGrowthOfTheLastSecondAndNeverAFall) {
    engine::CIpHelper helper;
    Bandwidth bandwidth(helper, {form.Label16, form.Label14, form.Label15, form.Label12});
    struct Tick {
        std::vector<uint64_t> in;
        const char *current, *previous, *difference, *kbs;
    } ticks[] = {
        {{0}, "0", "0", "0", "0"},
        {{999}, "999", "0", "999", "0.999"},
        {{13344}, "13344", "999", "12345", "12.345"},
        {{13344}, "13344", "13344", "0", "0"},
        {{0xFFFFFC18u}, "4294966296", "13344", "4294952952", "4294952.952"},
        // Past 2^32 the counter goes on: 1,000 bytes below it and 3,000 above it.
        {{0x100000BB8u}, "4294970296", "4294966296", "4000", "4"},
        {{0x100000BB8u, 500}, "4294970796", "4294970296", "500", "0.5"},
        // Interface 1 was reset (its driver restarted) while interface 2 moved 700 bytes: the
        // total fell, and that second shows nothing rather than nearly 2^32 or 2^64 bytes.
        {{0, 1200}, "1200", "4294970796", "0", "0"},
        {{2000, 1200}, "3200", "1200", "2000", "2"},
        // Interface 1 went away (a USB adapter unplugged).
        {{1500}, "1500", "3200", "0", "0"},
        {{1500}, "1500", "1500", "0", "0"},
    };
    for (const Tick& t : ticks) {
        std::vector<host::InterfaceRow> interfaces;
        for (size_t i = 0; i < t.in.size(); ++i) interfaces.push_back(iface(6, t.in[i], 0, static_cast<uint32_t>(i + 1)));
        sim.setInterfaces(interfaces);
        bandwidth.ShowBandwidth();
        EXPECT_EQ(form.Label16.Caption(), t.current);
        EXPECT_EQ(form.Label14.Caption(), t.previous);
        EXPECT_EQ(form.Label15.Caption(), t.difference);
        EXPECT_EQ(form.Label12.Caption(), t.kbs) << t.current;
    }

    // A counter that wrapped at the top of its 64 bits: 1,000 bytes before the wrap and 3,000
    // after it.
    sim.setInterfaces(std::vector<host::InterfaceRow>{iface(6, 0xFFFFFFFFFFFFFC18u, 0)});
    bandwidth.ShowBandwidth();
    sim.setInterfaces(std::vector<host::InterfaceRow>{iface(6, 3000, 0)});
    bandwidth.ShowBandwidth();
    EXPECT_EQ(form.Label15.Caption(), "4000");
    EXPECT_EQ(form.Label12.Caption(), "4");

    EXPECT_EQ(ReceivedDifference(3000, 0xFFFFFFFFFFFFFC18u), 4000);
    EXPECT_EQ(ReceivedDifference(5, 10), 0) << "a fall that is no wrap";
    EXPECT_EQ(ReceivedDifference(0, 0xFFFFFFFFu), 0) << "nor is a fall from the top of 32 bits";
    EXPECT_EQ(ReceivedDifference(uint64_t{1} << 62, 0), int64_t{1} << 62) << "a growth is never cut";
}

}  // namespace
}  // namespace qv::ui::testing
