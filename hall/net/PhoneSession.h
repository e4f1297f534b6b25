// One phone's live channel: a WebSocket on the connection whose upgrade
// request the page's session read. Text messages go to the rules through the
// hub; what the rules send waits in a short queue, written one at a time.
#pragma once

#include "hall/net/AddressPlaces.h"
#include "hall/net/ConnectionSlot.h"
#include "hall/net/HttpRoutes.h"
#include "hall/rules/Outbox.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <memory>
#include <string>

namespace hall {

class Hub;

class PhoneSession : public std::enable_shared_from_this<PhoneSession> {
  public:
    // `unjoined`: the channel's place among its address's channels not joined.
    PhoneSession(boost::beast::tcp_stream stream, ConnectionSlot slot, AddressPlaces::Place unjoined,
                 Hub& hub);

    // Answers the upgrade; the rules hear of the phone once the handshake is done.
    void start(const HttpRequest& upgrade);
    // Queues a text message; a phone whose queue is full is closed at once.
    void send(std::string text);
    // Closes the channel once what was queued before has been written: the
    // close frame follows it, and the connection is cut `kClosedWithin` after
    // this at the latest.
    void closeAfterQueued();
    // The phone has joined: it no longer counts against its address's channels not joined.
    void joined() { unjoined_.release(); }

  private:
    void onAccepted(boost::beast::error_code error);
    void read();
    void onRead(boost::beast::error_code error);
    void writeNext();
    void onWritten(boost::beast::error_code error);
    void dropConnection();
    void cutWhenLate();

    boost::beast::websocket::stream<boost::beast::tcp_stream> socket_;
    boost::beast::flat_buffer incoming_;
    std::deque<std::string> outgoing_;
    boost::asio::steady_timer deadline_;
    ConnectionSlot slot_;
    AddressPlaces::Place unjoined_;
    Hub& hub_;
    std::string address_;
    ConnectionId connection_ = 0; // 0 until the handshake is done
    bool writing_ = false;
    bool closing_ = false;
};

} // namespace hall
