// The interface table LinuxHost reads again and again: what it gives is what a fresh walk of
// sysfs with the counters of net/dev gives, whatever changed in between.
#include "platform/host/linux/interface_table.h"

#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/host/linux/net_interfaces.h"
#include "platform/host/linux/proc_files.h"
#include "tests/platform/host/linux/sandbox_children.h"

using namespace qv::host;
using qv::host::testing::inSandbox;

namespace {

namespace fs = std::filesystem;

std::vector<InterfaceRow> freshTable(const std::string& netDev = "/proc/net/dev",
                                     const std::string& classNet = "/sys/class/net") {
    auto dev = procfs::readWholeFile(netDev);
    return procfs::readInterfaces(classNet, procfs::parseNetDev(dev.value_or("")));
}

// An interface request for name on a datagram socket: flags and MTU are set through it.
struct InterfaceControl {
    int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ~InterfaceControl() { ::close(s); }
    bool setMtu(const char* name, int mtu) const {
        ifreq r{};
        std::strncpy(r.ifr_name, name, IFNAMSIZ - 1);
        r.ifr_mtu = mtu;
        return ::ioctl(s, SIOCSIFMTU, &r) == 0;
    }
    bool setUp(const char* name, bool up) const {
        ifreq r{};
        std::strncpy(r.ifr_name, name, IFNAMSIZ - 1);
        if (::ioctl(s, SIOCGIFFLAGS, &r) != 0) return false;
        r.ifr_flags = static_cast<short>(up ? (r.ifr_flags | IFF_UP) : (r.ifr_flags & ~IFF_UP));
        return ::ioctl(s, SIOCSIFFLAGS, &r) == 0;
    }
};

// A tun interface that lasts while its descriptor is open; -1 when none can be made.
int openTun(const char* name) {
    const int fd = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC);
    if (fd < 0) return -1;
    ifreq r{};
    std::strncpy(r.ifr_name, name, IFNAMSIZ - 1);
    r.ifr_flags = IFF_TUN | IFF_NO_PI;
    if (::ioctl(fd, TUNSETIFF, &r) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

const InterfaceRow* named(const std::vector<InterfaceRow>& rows, const std::string& name) {
    for (const InterfaceRow& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace

TEST(InterfaceTable, EachReadIsWhatAFreshWalkGivesWhateverChanged) {
    inSandbox([] {
        InterfaceTableReader reader;
        InterfaceControl control;
        ASSERT_GE(control.s, 0);
        // Nothing sends on these interfaces meanwhile, so even the counters agree. The kernel may
        // still settle a link's state just after a change: the read counts when fresh walks just
        // before and just after it agree.
        auto same = [&](const char* what) {
            SCOPED_TRACE(what);
            for (int attempt = 0; attempt < 5; ++attempt) {
                const auto before = freshTable();
                const auto table = reader.read();
                if (before != freshTable()) continue;
                ASSERT_TRUE(table);
                EXPECT_EQ(*table, before);
                return;
            }
            ADD_FAILURE() << "the interfaces did not settle";
        };
        same("at the start");
        same("read again");
        ASSERT_TRUE(control.setMtu("lo", 1400)) << std::strerror(errno);
        same("the MTU changed");
        ASSERT_EQ(named(*reader.read(), "lo")->mtu, 1400u);
        ASSERT_TRUE(control.setUp("lo", false));
        same("brought down");
        EXPECT_EQ(named(*reader.read(), "lo")->adminStatus, uint32_t{kIfAdminDown});
        ASSERT_TRUE(control.setUp("lo", true));
        same("brought up again");
        EXPECT_EQ(named(*reader.read(), "lo")->operStatus, uint32_t{kIfOperOperational});

        const int tun = openTun("qvtun0");
        if (tun < 0) {
            ADD_FAILURE() << "no tun interface here: " << std::strerror(errno);
            return;
        }
        same("an interface came");
        EXPECT_TRUE(named(*reader.read(), "qvtun0"));
        ASSERT_TRUE(control.setMtu("qvtun0", 1280));
        ASSERT_TRUE(control.setUp("qvtun0", true));
        same("it was set up");
        ::close(tun);
        same("it went");
        EXPECT_FALSE(named(*reader.read(), "qvtun0"));

        // Traffic moves the counters of every read, the rest stays.
        const uint64_t before = named(*reader.read(), "lo")->inOctets;
        const int u = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(9);
        ASSERT_EQ(::sendto(u, "x", 1, 0, reinterpret_cast<sockaddr*>(&to), sizeof to), 1);
        ::close(u);
        EXPECT_GT(named(*reader.read(), "lo")->inOctets, before);
        same("after traffic");
    });
}

TEST(InterfaceTable, SysfsIsWalkedAgainWhenTheInterfacesOfNetDevChange) {
    // Files the kernel does not announce changes of: a change within sysfs alone is not seen
    // until net/dev names other interfaces.
    inSandbox([] {
        char dirTemplate[] = "/tmp/qv_interfaces_XXXXXX";
        ASSERT_TRUE(::mkdtemp(dirTemplate));
        const fs::path dir = dirTemplate;
        fs::copy(fs::path(QV_FIXTURES) / "host/procfs/sys", dir / "sys", fs::copy_options::recursive);
        fs::copy_file(fs::path(QV_FIXTURES) / "host/procfs/net_dev.txt", dir / "net_dev");
        const std::string netDev = dir / "net_dev", classNet = dir / "sys/class/net";
        InterfaceTableReader reader(netDev, classNet);
        auto first = reader.read();
        ASSERT_TRUE(first);
        EXPECT_EQ(*first, freshTable(netDev, classNet));

        std::ofstream(dir / "sys/class/net/enp3s0/mtu") << "9000\n";
        auto kept = reader.read();
        ASSERT_TRUE(kept);
        EXPECT_EQ(named(*kept, "enp3s0")->mtu, 1500u) << "what the last walk found";

        std::ofstream(netDev, std::ios::app) << "   wg0:     100       1    0    0    0     0          0         0"
                                                "      200       2    0    0    0     0       0          0\n";
        auto walked = reader.read();
        ASSERT_TRUE(walked);
        EXPECT_EQ(*walked, freshTable(netDev, classNet));
        EXPECT_EQ(named(*walked, "enp3s0")->mtu, 9000u);
        EXPECT_EQ(named(*walked, "wg0")->inOctets, 100u);

        fs::remove_all(dir);
        EXPECT_FALSE(InterfaceTableReader(netDev, classNet).read()) << "no net/dev, no table";
    });
}
