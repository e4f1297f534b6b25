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

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, ConnectionSlot slot, Hub& hub)
    : stream_(std::move(socket)), slot_(std::move(slot)), hub_(hub) {}

void HttpSession::readRequest() {
    parser_.emplace();
    limitRequest(*parser_);
    stream_.expires_after(kRequestWithin);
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
            reply(refuse(*status));
        return;
    }
    const HttpRequest request = parser_->release();
    if (beast::websocket::is_upgrade(request) && targetPath(request.target()) == "/ws") {
        std::make_shared<PhoneSession>(std::move(stream_), std::move(slot_), hub_)->start(request);
        return;
    }
    reply(respond(request));
}

void HttpSession::reply(HttpResponse response) {
    response_ = std::move(response);
    stream_.expires_after(kRequestWithin);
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
    readRequest();
}

} // namespace hall
