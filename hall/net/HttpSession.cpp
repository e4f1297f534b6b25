#include "hall/net/HttpSession.h"

#include "hall/net/PhoneSession.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

namespace hall {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// What to answer a request refused unread; nothing when the connection itself
// failed or timed out.
std::optional<http::status> refusal(beast::error_code error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        return http::status::request_header_fields_too_large;
    if (error == http::error::body_limit || error == http::error::unexpected_body)
        return http::status::payload_too_large;
    if (error.category() == beast::error_code(http::error::bad_target).category())
        return http::status::bad_request;
    return std::nullopt;
}

} // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, ConnectionSlot slot, AddressPlaces::Place place,
                         AddressPlaces& places, Hub& hub)
    : stream_(std::move(socket)), slot_(std::move(slot)), place_(std::move(place)), places_(places),
      hub_(hub) {}

void HttpSession::start() {
    expectRequest();
    readRequest();
}

// A new request, to be read whole within the limit from now.
void HttpSession::expectRequest() {
    parser_.emplace();
    limitRequest(*parser_);
    stream_.expires_after(kRequestWithin);
}

// After a response on a kept connection: until the first bytes of the next
// request come, the connection is idle, the first of its address's to close
// when a newcomer from that address finds no place.
void HttpSession::awaitNextRequest() {
    expectRequest();
    if (buffer_.size() > 0) {
        readRequest();
        return;
    }
    place_.idle([this] { stream_.close(); });
    stream_.async_read_some(buffer_.prepare(buffer_.max_size()),
                            [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                self->place_.busy();
                                self->buffer_.commit(bytes);
                                if (!error)
                                    self->readRequest();
                            });
}

void HttpSession::readRequest() {
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->onRequest(error); });
}

void HttpSession::onRequest(beast::error_code error) {
    if (error == http::error::end_of_stream) {
        stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, error);
        return;
    }
    if (error) {
        if (const std::optional<http::status> status = refusal(error))
            reply(refuse(*status), kClosedWithin);
        return;
    }
    const HttpRequest request = parser_->release();
    if (beast::websocket::is_upgrade(request) && targetPath(request.target()) == "/ws") {
        upgrade(request);
        return;
    }
    reply(respond(request));
}

// The connection becomes a phone's channel: one from another site's page is
// refused, and one from an address that holds its cap of channels not joined.
void HttpSession::upgrade(const HttpRequest& request) {
    beast::error_code error;
    const boost::asio::ip::tcp::endpoint local = stream_.socket().local_endpoint(error);
    if (error || !upgradeAllowed(request, local.address().to_string(), local.port())) {
        reply(refuse(http::status::forbidden), kClosedWithin);
        return;
    }
    AddressPlaces::Place channel = places_.take(AddressPlaces::Kind::Unjoined, place_.address());
    if (!channel) {
        reply(refuse(http::status::service_unavailable), kClosedWithin);
        return;
    }
    place_.release();
    std::make_shared<PhoneSession>(std::move(stream_), std::move(slot_), std::move(channel), hub_)
        ->start(request);
}

void HttpSession::reply(HttpResponse response, std::chrono::steady_clock::duration within) {
    response_ = std::move(response);
    stream_.expires_after(within);
    http::async_write(stream_, response_, [self = shared_from_this()](beast::error_code error, std::size_t) {
        self->onReplied(error);
    });
}

void HttpSession::onReplied(beast::error_code error) {
    if (error)
        return;
    if (!response_.keep_alive()) {
        stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, error);
        return;
    }
    awaitNextRequest();
}

} // namespace hall
