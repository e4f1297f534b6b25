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
// Per remote address, each count on its own: live channels whose phone has not
// joined yet, and plain HTTP connections (the page's requests and the
// connections browsers keep between them). A whole class may sit behind one
// address (tablets behind a router, a terminal-server computer class): 40 of
// them must join at once, with some to spare for pages that reload. And no
// one address may hold more than a tenth of the places, 51: 48 is both.
// Joined phones are not counted per address; the room's own limit holds them.
inline constexpr int kUnjoinedPerAddress = 48;
inline constexpr int kHttpPerAddress = 48;
// A channel the hall closes waits this long for the phone to answer its close
// frame; then the TCP connection is closed all the same.
inline constexpr std::chrono::milliseconds kCloseAnsweredWithin{1000};
// Any connection the hall closes is cut this long after closing began, even
// with a write stuck on a client that reads nothing: its place comes back
// within two seconds, so that a wave of channels that never join cannot keep
// newcomers out.
inline constexpr std::chrono::milliseconds kClosedWithin{1500};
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
