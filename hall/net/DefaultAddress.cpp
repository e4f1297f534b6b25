/*
 * Works in two steps: the kernel's route table gives the name of an interface, and the system's
 * list of interface addresses gives the first IPv4 address under that name. The parsing works on
 * plain text alone, apart from the reading of the file, so it can be run on any table. A failure
 * at either step ends in an empty result.
 */
#include "hall/net/DefaultAddress.h"

#include <algorithm>
#include <arpa/inet.h>
#include <charconv>
#include <fstream>
#include <ifaddrs.h>
#include <limits>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <utility>
#include <vector>

namespace hall {

namespace {

// RTF_UP and RTF_GATEWAY of <net/route.h>.
constexpr unsigned kRouteUp = 0x1;
constexpr unsigned kRouteGateway = 0x2;

// Splits on runs of blanks and tabs. The pieces are views into `line` and hold only as long as its
// text does.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t", at)) != std::string_view::npos) {
        // The last field has no blank after it; the npos found then is cut down to the line's
        // size.
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        found.push_back(line.substr(at, end - at));
        at = end;
    }
    return found;
}

std::optional<unsigned> number(std::string_view text, int base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be a number: "12x" stops early and is refused, and so is an empty field.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::string> defaultRouteInterface(std::string_view routeTable) {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ..., after a line of titles.
    std::optional<std::string> best;
    unsigned bestMetric = std::numeric_limits<unsigned>::max();
    bool titles = true;
    for (std::size_t start = 0; start < routeTable.size();) {
        const std::size_t end = std::min(routeTable.find('\n', start), routeTable.size());
        const std::vector<std::string_view> route = fields(routeTable.substr(start, end - start));
        // Without a final newline this steps past the size, which ends the loop as well.
        start = end + 1;
        // The exchange is true for the first line alone, which skips the titles; shorter or blank
        // lines are skipped by their field count.
        if (std::exchange(titles, false) || route.size() < 8)
            continue;
        const auto destination = number(route[1], 16);
        const auto flags = number(route[3], 16);
        const auto metric = number(route[6], 10);
        const auto mask = number(route[7], 16);
        // A field that did not parse compares unequal to 0, so it cannot pass for a default route.
        // Flags of 0003 have both bits; 0001 lacks the gateway.
        const bool isDefault = destination == 0u && mask == 0u && flags && metric &&
                               (*flags & (kRouteUp | kRouteGateway)) == (kRouteUp | kRouteGateway);
        // Of metrics 600 and 100 the route with 100 wins; on a tie the earlier line stays.
        if (isDefault && *metric < bestMetric) {
            best = std::string(route[0]);
            bestMetric = *metric;
        }
    }
    return best;
}

std::optional<std::string> defaultAddress() {
    std::ifstream file("/proc/net/route");
    std::stringstream text;
    // If the file cannot be opened the text stays empty, which gives no interface.
    text << file.rdbuf();
    const std::optional<std::string> interface = defaultRouteInterface(text.str());
    if (!interface)
        return std::nullopt;
    ifaddrs* addresses = nullptr;
    if (getifaddrs(&addresses) != 0)
        return std::nullopt;
    std::optional<std::string> found;
    for (const ifaddrs* entry = addresses; entry && !found; entry = entry->ifa_next) {
        // An entry may have no address at all, so the null test must precede the look at its
        // family.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || *interface != entry->ifa_name)
            continue;
        char dotted[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, dotted, sizeof dotted))
            found = dotted;
    }
    // `found` holds its own copy of the text, so the list can go.
    freeifaddrs(addresses);
    return found;
}

} // namespace hall
