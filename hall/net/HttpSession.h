// One TCP connection as it opens: HTTP requests for the page, one after
// another while the browser keeps the connection, until one asks to upgrade to
// the live channel and the connection passes to a phone's session.
#pragma once

#include "hall/net/AddressPlaces.h"
#include "hall/net/ConnectionSlot.h"
#include "hall/net/HttpRoutes.h"
#include "hall/net/NetLimits.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <chrono>
#include <memory>
#include <optional>

namespace hall {

class Hub;

class HttpSession : public std::enable_shared_from_this<HttpSession> {
  public:
    // `place`: the connection's among its address's HTTP connections, taken
    // from `places`, where an upgrade takes its place as a channel.
    HttpSession(boost::asio::ip::tcp::socket socket, ConnectionSlot slot, AddressPlaces::Place place,
                AddressPlaces& places, Hub& hub);
    void start();

  private:
    void expectRequest();
    void awaitNextRequest();
    void readRequest();
    void onRequest(boost::beast::error_code error);
    void upgrade(const HttpRequest& request);
    void reply(HttpResponse response, std::chrono::steady_clock::duration within = kRequestWithin);
    void onReplied(boost::beast::error_code error);

    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_{kReadBufferBytes};
    std::optional<RequestParser> parser_;
    HttpResponse response_;
    ConnectionSlot slot_;
    AddressPlaces::Place place_;
    AddressPlaces& places_;
    Hub& hub_;
};

} // namespace hall
