// libFuzzer entry point: feeds arbitrary bytes to the hall server's request parser, with the
// server's limits, a few bytes at a time as the network hands them over, and answers each request
// it reads as the server does. Every answer must be the page's own for that method and path and
// carry the page's security headers. An upgrade to the live channel is checked as the server
// checks it, on the hall's port 8080 or 80: it may open only with a Host that names the
// machine's address or localhost with that port, and an Origin, if any, of exactly that Host.
#include "hall/net/HttpRoutes.h"
#include "hall/net/NetLimits.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace http = boost::beast::http;

bool answersAsThePage(const hall::HttpRequest& request, const hall::HttpResponse& response) {
    const std::string_view path = hall::targetPath(request.target());
    const bool pageFile = path == "/" || path == "/hall.js" || path == "/hall.css";
    const bool reading = request.method() == http::verb::get || request.method() == http::verb::head;
    const http::status expected = !reading   ? http::status::method_not_allowed
                                  : pageFile ? http::status::ok
                                             : http::status::not_found;
    return response.result() == expected &&
           response["Content-Security-Policy"].starts_with("default-src 'none'; ") &&
           response["X-Content-Type-Options"] == "nosniff" && response["Cache-Control"] == "no-store" &&
           response[http::field::content_type].ends_with("; charset=utf-8");
}

constexpr char kLocalAddress[] = "192.168.1.20";

// What the upgrade check must say, spelled out: the few Hosts that name the hall.
bool upgradeAllowedAsSpelled(const hall::HttpRequest& request, int port) {
    const std::string host(request[http::field::host]);
    std::vector<std::string> hall;
    for (const char* name : {kLocalAddress, "localhost"}) {
        hall.push_back(std::string(name).append(":").append(std::to_string(port)));
        if (port == 80)
            hall.emplace_back(name);
    }
    if (std::find(hall.begin(), hall.end(), host) == hall.end())
        return false;
    const auto origin = request.find(http::field::origin);
    return origin == request.end() || std::string(origin->value()) == std::string("http://").append(host);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte says how many bytes each delivery holds, and the hall's port.
    const std::size_t delivery = data[0] % 64 + 1;
    const int port = data[0] & 64 ? 80 : 8080;
    std::string_view arriving(reinterpret_cast<const char*>(data + 1), size - 1);
    // As the server reads: more bytes only when the parser needs them, into a buffer of bounded size.
    std::string buffered;
    bool needMore = true;
    std::optional<hall::RequestParser> parser;
    parser.emplace();
    hall::limitRequest(*parser);
    for (;;) {
        if (buffered.empty() || needMore) {
            if (arriving.empty() || buffered.size() >= hall::kReadBufferBytes)
                return 0;
            const std::size_t taken =
                std::min({delivery, arriving.size(), hall::kReadBufferBytes - buffered.size()});
            buffered.append(arriving.substr(0, taken));
            arriving.remove_prefix(taken);
        }
        boost::beast::error_code error;
        const std::size_t used = parser->put(boost::asio::buffer(buffered), error);
        buffered.erase(0, used);
        needMore = error == http::error::need_more || used == 0;
        if (error && error != http::error::need_more)
            return 0;
        if (!parser->is_done())
            continue;
        const hall::HttpRequest& request = parser->get();
        if (boost::beast::websocket::is_upgrade(request) && hall::targetPath(request.target()) == "/ws") {
            if (hall::upgradeAllowed(request, kLocalAddress, port) != upgradeAllowedAsSpelled(request, port))
                __builtin_trap();
            return 0;
        }
        const hall::HttpResponse response = hall::respond(request);
        if (!answersAsThePage(request, response))
            __builtin_trap();
        if (!response.keep_alive())
            return 0;
        parser.emplace();
        hall::limitRequest(*parser);
        needMore = false;
    }
}
