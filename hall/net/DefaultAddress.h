// The address phones in the room reach the game at: that of the network
// interface the default route leaves by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hall {

// The interface of the default route in the text of /proc/net/route: the
// route to 0.0.0.0/0 that is up and goes through a gateway; of several, the
// one with the least metric, which the kernel uses.
std::optional<std::string> defaultRouteInterface(std::string_view routeTable);

// The IPv4 address of the default route's interface, dotted ("192.168.1.20");
// nothing without a default route or an address on its interface.
std::optional<std::string> defaultAddress();

} // namespace hall
