// One TCP connection as it opens: HTTP requests for the page, one after
// another while the browser keeps the connection, until one asks to upgrade to
// the live channel and the connection passes to a phone's session.
#pragma once

#include "hall/net/ConnectionSlot.h"
#include "hall/net/HttpRoutes.h"
#include "hall/net/NetLimits.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <memory>
#include <optional>

namespace hall {

class Hub;

class HttpSession : public std::enable_shared_from_this<HttpSession> {
  public:
    HttpSession(boost::asio::ip::tcp::socket socket, ConnectionSlot slot, Hub& hub);
    void start() { readRequest(); }

  private:
    void readRequest();
    void onRequest(boost::beast::error_code error);
    void reply(HttpResponse response);
    void onReplied(boost::beast::error_code error);

    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_{kReadBufferBytes};
    std::optional<RequestParser> parser_;
    HttpResponse response_;
    ConnectionSlot slot_;
    Hub& hub_;
};

} // namespace hall
