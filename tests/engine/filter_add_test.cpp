/*
 * Drives AddFilterEntry through a table of typed texts, entered from the editor or the block
 * dialog, into the address, remote port and local port lists. Each case works on a copy of a start
 * set holding one unchecked address entry and one unchecked remote port. It checks the added flag,
 * the refusal message, that the list grew by exactly one only when added, and the entry appended.
 * Names resolve through a simulated host on which two names share one address.
 */
#include "engine/filter_add.h"

#include <gtest/gtest.h>

#include "platform/host/sim/sim_host.h"

namespace qv::engine {
namespace {

using From = FilterAddFrom;

TEST(FilterAddTest, EntriesAreCheckedResolvedAndRefusedAsTheyShouldBe) {
    host::SimHost sim;
    host::ScopedHost useSim{sim};
    sim.addName("mail.test", host::rowAddress(10, 0, 0, 25));
    sim.addName("alias.test", host::rowAddress(10, 0, 0, 25));
    sim.addName("web.test", host::rowAddress(10, 0, 0, 80));
    FilterLists start;
    ASSERT_TRUE(start.add(kRemoteAddressList, {"mail.test", "10.0.0.25", false}));
    ASSERT_TRUE(start.add(kRemotePortList, {"80", "", false}));

    // 300 digits, far past any port number, to test overflow of the number parse.
    const std::string longPort(300, '1');
    struct Case {
        From from;
        int list;
        std::string typed;
        std::string_view message;  // why it was refused; "" when added
        bool added = false;
        FilterEntry entry{};       // the entry added
    };
    const Case cases[] = {
        {From::Editor, kRemoteAddressList, "web.test", "", true, {"web.test", "10.0.0.80", true}},
        {From::Editor, kRemoteAddressList, " 10.0.0.7 ", "", true, {"10.0.0.7", "10.0.0.7", true}},
        {From::Editor, kRemoteAddressList, "mail.test", kItemExists},
        {From::Editor, kRemoteAddressList, "alias.test", kIpExists},
        {From::Editor, kRemoteAddressList, "10.0.0.25", kIpExists},
        {From::Editor, kRemoteAddressList, "no-such.test", kCannotResolve},
        {From::Editor, kRemoteAddressList, "255.255.255.255", kCannotResolve},
        {From::Editor, kRemoteAddressList, "web.test\r\n", kCannotResolve},
        {From::Editor, kRemoteAddressList, "", kNoAddressTyped},
        {From::Editor, kRemoteAddressList, "   ", kNoAddressTyped},
        {From::Editor, kRemotePortList, "443", "", true, {"443", "", true}},
        {From::Editor, kRemotePortList, "80", kItemExists},
        {From::Editor, kLocalPortList, "80", "", true, {"80", "", true}},
        {From::Editor, kRemotePortList, "-1", kNotANumber},
        {From::Editor, kRemotePortList, " 80", kNotANumber},
        {From::Editor, kRemotePortList, "8o", kNotANumber},
        {From::Editor, kRemotePortList, longPort, kNotANumber},
        {From::Editor, kRemotePortList, "", kNotANumber},
        {From::BlockDialog, kRemoteAddressList, "web.test", "", true, {"web.test", "10.0.0.80", true}},
        {From::BlockDialog, kRemoteAddressList, "mail.test", kItemExists},
        {From::BlockDialog, kRemoteAddressList, "alias.test", kIpExists},
        {From::BlockDialog, kRemoteAddressList, "no-such.test", kCannotResolve},
        {From::BlockDialog, kRemoteAddressList, "", kNoAddressTyped},
        {From::BlockDialog, kRemoteAddressList, "  ", kNoAddressTyped},
        {From::BlockDialog, kRemotePortList, "80", "", true, {"80", "", true}},
        {From::BlockDialog, kRemotePortList, "x", kNotANumber},
        {From::BlockDialog, kLocalPortList, "", kNotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.from == From::Editor ? "editor, list " : "block dialog, list ") + std::to_string(c.list) +
                     ", \"" + c.typed + "\"");
        // A fresh copy per case, so an entry added by one case never causes a refusal in a later
        // one.
        FilterLists lists = start;
        FilterAddResult r = AddFilterEntry(lists, c.list, c.typed, c.from);
        EXPECT_EQ(r.added, c.added);
        EXPECT_EQ(r.message, c.message);
        // ASSERT rather than EXPECT, so back() is not read when the count is already wrong.
        ASSERT_EQ(lists.count(c.list), start.count(c.list) + (c.added ? 1 : 0));
        if (c.added) {
            EXPECT_EQ(lists.entries(c.list).back(), c.entry);
        }
    }
}

}  // namespace
}  // namespace qv::engine
