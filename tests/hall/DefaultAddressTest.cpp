// Which interface holds the default route, read from /proc/net/route's text.
#include "hall/net/DefaultAddress.h"

#include <gtest/gtest.h>

namespace hall {
namespace {

constexpr std::string_view kTitles =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(DefaultAddressTest, FindsTheDefaultRouteThatIsUpThroughAGateway) {
    const std::string table = std::string(kTitles) +
                              // The local network, no gateway.
                              "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
                              // A VPN's half of the address space (0.0.0.0/1): not the default route.
                              "tun0\t00000000\t0100080A\t0003\t0\t0\t0\t00000080\t0\t0\t0\n"
                              // A default route that is down.
                              "wlan1\t00000000\t0101A8C0\t0002\t0\t0\t10\t00000000\t0\t0\t0\n"
                              "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
                              "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                              "docker0\t000011AC\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n";
    EXPECT_EQ(defaultRouteInterface(table), "eth0");
}

TEST(DefaultAddressTest, NoDefaultRouteGivesNothing) {
    EXPECT_EQ(defaultRouteInterface(""), std::nullopt);
    EXPECT_EQ(defaultRouteInterface(kTitles), std::nullopt);
    // Without the line of titles, the first line is taken for them.
    EXPECT_EQ(defaultRouteInterface("eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"),
              std::nullopt);
    const std::string broken =
        std::string(kTitles) + "eth0\t00000000\t0101A8C0\t00x3\t0\t0\t100\t00000000\n" +
        "eth1\t00000000\t0101A8C0\t0003\t0\n" + "lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\n";
    EXPECT_EQ(defaultRouteInterface(broken), std::nullopt);
}

TEST(DefaultAddressTest, ReadsALastLineWithoutANewline) {
    EXPECT_EQ(
        defaultRouteInterface(std::string(kTitles) + "enp3s0 00000000 FE01A8C0 0003 0 0 0 00000000 0 0 0"),
        "enp3s0");
}

} // namespace
} // namespace hall
