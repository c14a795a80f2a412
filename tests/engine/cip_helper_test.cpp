/*
 * Tests CIpHelper against a simulated host installed for each fixture, together with the
 * CInterfaces collection it returns. Each call to Interfaces() reads the host's current interface
 * table into a new collection and recomputes the received and sent sums from that read only. When
 * the host has no table, a message box is shown once, captured here through the fixture's handler.
 * The collection is indexed from 1 and ignores removals of indexes that are out of range.
 */
#include "engine/cip_helper.h"

#include <gtest/gtest.h>

#include "engine/ui_hooks.h"
#include "platform/host/sim/sim_host.h"

namespace qv::engine {
namespace {

// Builds an Ethernet row with a six-byte physical address and fixed error and queue counts; only
// the octet counters vary between calls.
host::InterfaceRow ethernet(uint64_t in, uint64_t out) {
    host::InterfaceRow r;
    r.name = "eth0";
    r.description = "Ethernet adapter";
    r.index = 2;
    r.type = host::kIfEthernet;
    r.mtu = 1500;
    r.speed = 100000000;
    r.physicalAddress = {0, 80, 86, 192, 0, 8};
    r.inOctets = in;
    r.outOctets = out;
    r.inErrors = 3;
    r.outQLen = 4;
    return r;
}

// Builds a loopback row with no physical address, which tests use to check the empty address text.
host::InterfaceRow loopback(uint64_t in, uint64_t out) {
    host::InterfaceRow r;
    r.name = "lo";
    r.description = "Loopback";
    r.index = 1;
    r.type = host::kIfLoopback;
    r.inOctets = in;
    r.outOctets = out;
    return r;
}

class CIpHelperTest : public ::testing::Test {
protected:
    host::SimHost sim;
    // Declared after sim so that sim exists before it is installed, and is uninstalled before sim
    // is destroyed.
    host::ScopedHost useSim{sim};
    std::vector<std::string> boxes;
    void SetUp() override {
        // Records each message text and answers OK, so a missing table produces a message without
        // any dialog.
        setMsgBoxHandler([this](const std::string& text, const std::string&, int) {
            boxes.push_back(text);
            return kIdOk;
        });
    }
    void TearDown() override { setMsgBoxHandler({}); }
};

TEST(AdapterAddressText, HexWithoutLeadingZeroAndZeroAsDoubleZero) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* want;
    } cases[] = {{{0, 80, 86, 192, 0, 8}, "00-50-56-C0-00-8"},
                 {{0, 12, 41, 171}, "00-C-29-AB"},
                 {{}, ""},
                 {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "1-2-3-4-5-6-7-8"}};
    for (const Case& c : cases) EXPECT_EQ(AdapterAddressText(c.bytes), c.want) << c.want;
}

TEST_F(CIpHelperTest, EachReadGivesAFreshCollectionAndSums) {
    CIpHelper helper;
    EXPECT_EQ(helper.BytesReceived(), 0u);
    sim.setInterfaces(std::vector<host::InterfaceRow>{loopback(100, 100), ethernet(5000, 700)});
    auto first = helper.Interfaces();
    ASSERT_EQ(first->Count(), 2);
    EXPECT_EQ(first->Item(1)->InterfaceType(), host::kIfLoopback);
    EXPECT_EQ(first->Item(1)->AdapterAddress(), "");
    auto eth = first->Item(2);
    EXPECT_EQ(eth->AdapterAddress(), "00-50-56-C0-00-8");
    EXPECT_EQ(eth->InterfaceDescription(), "Ethernet adapter");
    EXPECT_EQ(eth->InterfaceName(), "eth0");
    EXPECT_EQ(eth->MaximumTransmissionUnit(), 1500);
    EXPECT_EQ(eth->IncomingErrors(), 3);
    EXPECT_EQ(eth->OutputQueueLength(), 4);
    EXPECT_EQ(eth->LastChange(), base::DateTime{});
    // The sums add every row of the last read: 100 + 5000 received and 100 + 700 sent.
    EXPECT_EQ(helper.BytesReceived(), 5100u);
    EXPECT_EQ(helper.BytesSent(), 800u);

    sim.setInterfaces(std::vector<host::InterfaceRow>{loopback(200, 100)});
    auto second = helper.Interfaces();
    // A second read builds a new collection and leaves the first one's two items untouched; the
    // sums follow only the newest read.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Count(), 2);
    EXPECT_EQ(second->Count(), 1);
    EXPECT_EQ(helper.BytesReceived(), 200u);
}

// Octet counters past 32 bits, as an interface that has moved more than 4 GiB has them, reach the
// interface objects and the sums whole.
TEST_F(CIpHelperTest, OctetCountersAndTheirSumsAre64Bit) {
    CIpHelper helper;
    sim.setInterfaces(std::vector<host::InterfaceRow>{ethernet(0xFFFFFFF0u, 0x80000000u),
                                                      loopback(0x123456789ABu, 0x80000000u)});
    auto list = helper.Interfaces();
    // The two sent counters of 0x80000000 add up to 0x100000000, which does not fit in 32 bits.
    EXPECT_EQ(helper.BytesReceived(), 0xFFFFFFF0u + 0x123456789ABu);
    EXPECT_EQ(helper.BytesSent(), 0x100000000u);
    EXPECT_EQ(list->Item(1)->OctetsReceived(), 0xFFFFFFF0u);
    EXPECT_EQ(list->Item(2)->OctetsReceived(), 0x123456789ABu);
    EXPECT_EQ(list->Item(2)->OctetsSent(), 0x80000000u);
}

TEST_F(CIpHelperTest, NoInterfaceTableSaysSoOnceAndGivesAnEmptyCollection) {
    CIpHelper helper;
    sim.setInterfaces(std::nullopt);
    // Both reads return empty collections, yet the message appears only once; Item(1) on an empty
    // collection is null.
    EXPECT_EQ(helper.Interfaces()->Count(), 0);
    EXPECT_EQ(helper.Interfaces()->Item(1), nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"IP Helper is not supported by this system."}));
    EXPECT_EQ(helper.BytesReceived(), 0u);
}

TEST(CInterfaces, AddItemRemoveAndWalk) {
    CInterfaces c;
    auto a = c.Add(std::make_shared<CInterface>());
    a->InterfaceIndex(1);
    c.Add(std::make_shared<CInterface>())->InterfaceIndex(2);
    c.Add(std::make_shared<CInterface>())->InterfaceIndex(3);
    // Remove(2) drops the second item; indexes 0 and 9 are out of range and change nothing, and
    // the remaining items keep their order.
    c.Remove(2);
    c.Remove(0);
    c.Remove(9);
    std::vector<int> seen;
    for (const auto& m : c) seen.push_back(m->InterfaceIndex());
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(c.Item(1), a);
    EXPECT_EQ(c.Item(3), nullptr);
}

}  // namespace
}  // namespace qv::engine
