#include "hall/net/PhoneSession.h"

#include "hall/net/Hub.h"
#include "hall/net/NetLimits.h"
#include "hall/rules/HallRules.h"

#include <boost/asio/post.hpp>
#include <string_view>

namespace hall {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

PhoneSession::PhoneSession(beast::tcp_stream stream, ConnectionSlot slot, AddressPlaces::Place unjoined,
                           Hub& hub)
    : socket_(std::move(stream)), deadline_(socket_.get_executor()), slot_(std::move(slot)),
      unjoined_(std::move(unjoined)), hub_(hub) {
    beast::error_code error;
    address_ = beast::get_lowest_layer(socket_).socket().remote_endpoint(error).address().to_string();
}

void PhoneSession::start(const HttpRequest& upgrade) {
    // The WebSocket keeps its own time from here: the handshake's, then pings
    // to a phone gone quiet, and the close of one that does not answer them.
    // Its handshake's time is also that of every close, whichever side begins
    // it: a phone that does not answer the close frame soon is cut.
    beast::get_lowest_layer(socket_).expires_never();
    auto timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
    timeout.handshake_timeout = kCloseAnsweredWithin;
    socket_.set_option(timeout);
    socket_.read_message_max(std::size_t(HallLimits{}.messageBytes));
    // Pings and pongs count against the rate like messages. The rules may
    // close the channel for them, so they hear of each after the read that
    // brought it, never from within it.
    socket_.control_callback([this](websocket::frame_type kind, beast::string_view) {
        if (kind == websocket::frame_type::close)
            return;
        boost::asio::post(socket_.get_executor(), [self = shared_from_this()] {
            if (self->connection_ != 0)
                self->hub_.controlFrame(self->connection_);
        });
    });
    socket_.async_accept(upgrade,
                         [self = shared_from_this()](beast::error_code error) { self->onAccepted(error); });
}

void PhoneSession::onAccepted(beast::error_code error) {
    if (error)
        return;
    connection_ = hub_.opened(weak_from_this(), address_);
    read();
}

void PhoneSession::read() {
    socket_.async_read(incoming_, [self = shared_from_this()](beast::error_code error, std::size_t) {
        self->onRead(error);
    });
}

void PhoneSession::onRead(beast::error_code error) {
    if (error) {
        // The page closed the channel itself: it has left, not vanished.
        hub_.closed(connection_, error == websocket::error::closed);
        return;
    }
    // The channel carries text alone.
    if (!socket_.got_text()) {
        dropConnection();
    } else if (!closing_) {
        const auto message = incoming_.cdata();
        hub_.received(connection_,
                      std::string_view(static_cast<const char*>(message.data()), message.size()));
    }
    incoming_.clear();
    read();
}

void PhoneSession::send(std::string text) {
    if (closing_)
        return;
    if (outgoing_.size() >= kQueuedMessages) {
        dropConnection();
        return;
    }
    outgoing_.push_back(std::move(text));
    if (!writing_)
        writeNext();
}

void PhoneSession::closeAfterQueued() {
    if (closing_)
        return;
    closing_ = true;
    cutWhenLate();
    if (!writing_)
        writeNext();
}

// A phone that reads nothing can hold a write, and the close frame behind it,
// for ever: it is cut with a reset, which frees the kernel's buffers too.
void PhoneSession::cutWhenLate() {
    deadline_.expires_after(kClosedWithin);
    deadline_.async_wait([weak = weak_from_this()](beast::error_code error) {
        const std::shared_ptr<PhoneSession> self = weak.lock();
        if (error || !self)
            return;
        auto& socket = beast::get_lowest_layer(self->socket_).socket();
        socket.set_option(boost::asio::socket_base::linger(true, 0), error);
        self->dropConnection();
    });
}

void PhoneSession::writeNext() {
    if (outgoing_.empty()) {
        if (closing_)
            socket_.async_close(websocket::close_code::normal,
                                [self = shared_from_this()](beast::error_code) {});
        return;
    }
    writing_ = true;
    socket_.text(true);
    socket_.async_write(
        boost::asio::buffer(outgoing_.front()),
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->onWritten(error); });
}

void PhoneSession::onWritten(beast::error_code error) {
    writing_ = false;
    outgoing_.pop_front();
    if (error) {
        dropConnection();
        return;
    }
    writeNext();
}

void PhoneSession::dropConnection() {
    closing_ = true;
    // A message being written stays until its write ends, aborted by the close.
    outgoing_.erase(outgoing_.begin() + (writing_ ? 1 : 0), outgoing_.end());
    beast::get_lowest_layer(socket_).close();
}

} // namespace hall
