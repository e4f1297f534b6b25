// What one connection may make the server hold or wait for. Anything on the
// network may send anything, so each limit holds before the server buffers more.
#pragma once

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace hall {

// A request's line and header fields together.
inline constexpr std::uint32_t kHeaderBytes = 8 * 1024;
// Room for a whole header and the start of a pipelined next one: the parser
// refuses a long header before the buffer fills.
inline constexpr std::size_t kReadBufferBytes = 2 * kHeaderBytes;
// To send a whole request, counted from the connection's opening or from the
// previous response.
inline constexpr std::chrono::seconds kRequestWithin{10};
// Open TCP connections, pages and phones together; one more is closed at once.
inline constexpr int kOpenConnections = 512;
// Messages waiting to go out to one phone: a phone that reads none of them is
// closed rather than buffered for.
inline constexpr std::size_t kQueuedMessages = 64;

using RequestParser = boost::beast::http::request_parser<boost::beast::http::empty_body>;

// A request has a header alone: a body of any length is refused.
inline void limitRequest(RequestParser& parser) {
    parser.header_limit(kHeaderBytes);
    parser.body_limit(0);
}

} // namespace hall
