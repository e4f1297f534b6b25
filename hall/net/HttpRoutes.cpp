/*
 * Builds the whole HTTP response for a parsed request from a fixed table of embedded files, and
 * judges whether a WebSocket upgrade may go ahead. Normal answers and refusals pass through one
 * helper, which puts the security headers on both; the caller then sets keep-alive and prepares
 * the payload before sending. The only state kept between requests is the cache of file bodies,
 * filled on first use and constant afterwards.
 */
#include "hall/net/HttpRoutes.h"

#include <QFile>
#include <array>
#include <string>

namespace hall {

namespace http = boost::beast::http;

namespace {

// Only the page's own script, style sheet and channel; no frames, forms or plugins.
constexpr char kSecurityPolicy[] =
    "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self'; "
    "base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
constexpr char kPlainText[] = "text/plain; charset=utf-8";

struct PageFile {
    std::string_view path;
    const char* resource;
    const char* type;
};

// Entry i here pairs with entry i of `pageBodies()`, whose size follows from this table.
constexpr std::array<PageFile, 3> kPage{{
    {"/", ":/hall/index.html", "text/html; charset=utf-8"},
    {"/hall.js", ":/hall/hall.js", "text/javascript; charset=utf-8"},
    {"/hall.css", ":/hall/hall.css", "text/css; charset=utf-8"},
}};

// The page's files as the program holds them, read once.
const std::array<std::string, kPage.size()>& pageBodies() {
    static const auto bodies = [] {
        std::array<std::string, kPage.size()> read;
        for (std::size_t i = 0; i < kPage.size(); ++i) {
            QFile file(QString::fromLatin1(kPage[i].resource));
            // A resource that does not open leaves its entry empty, so the later indices still
            // match `kPage`.
            if (file.open(QIODevice::ReadOnly))
                read[i] = file.readAll().toStdString();
        }
        return read;
    }();
    return bodies;
}

HttpResponse response(http::status status, unsigned version, const char* type, std::string body) {
    HttpResponse response{status, version};
    response.set(http::field::content_type, type);
    response.set("Content-Security-Policy", kSecurityPolicy);
    response.set("X-Content-Type-Options", "nosniff");
    response.set("Referrer-Policy", "no-referrer");
    response.set(http::field::cache_control, "no-store");
    response.body() = std::move(body);
    return response;
}

// What a refused request is told, in a line a person may read.
const char* refusalText(http::status status) {
    switch (status) {
    case http::status::forbidden:
        return "подключение не со страницы зала";
    case http::status::service_unavailable:
        return "слишком много подключений с этого адреса, попробуйте позже";
    default:
        return "запрос отклонён";
    }
}

} // namespace

std::string_view targetPath(boost::beast::string_view target) {
    const std::string_view whole(target.data(), target.size());
    // Without a '?', `find` gives npos and the whole target is kept; "/hall.js?v=2" gives
    // "/hall.js". The view points into the request's own storage and must not outlive it.
    return whole.substr(0, whole.find('?'));
}

HttpResponse respond(const HttpRequest& request) {
    const bool head = request.method() == http::verb::head;
    HttpResponse answer;
    if (request.method() != http::verb::get && !head) {
        answer =
            response(http::status::method_not_allowed, request.version(), kPlainText, "метод не разрешён");
        answer.set(http::field::allow, "GET, HEAD");
    } else {
        const std::string_view path = targetPath(request.target());
        // The answer starts as 404 and is replaced if a path matches.
        answer = response(http::status::not_found, request.version(), kPlainText, "не найдено");
        for (std::size_t i = 0; i < kPage.size(); ++i)
            if (path == kPage[i].path)
                answer = response(http::status::ok, request.version(), kPage[i].type, pageBodies()[i]);
    }
    answer.keep_alive(request.keep_alive());
    // Content-Length is taken from the body as it stands, so this must run before HEAD empties it.
    answer.prepare_payload();
    // HEAD: the length GET would give, without the body.
    if (head)
        answer.body().clear();
    return answer;
}

HttpResponse refuse(http::status status) {
    // 11 is Beast's form of HTTP/1.1, fixed because no request may have been read whole to take a
    // version from.
    HttpResponse answer = response(status, 11, kPlainText, refusalText(status));
    // `HttpSession::onReplied` reads this flag back and shuts down sending.
    answer.keep_alive(false);
    answer.prepare_payload();
    return answer;
}

bool upgradeAllowed(const HttpRequest& request, std::string_view localAddress, int port) {
    const boost::beast::string_view hostField = request[http::field::host];
    const std::string_view host(hostField.data(), hostField.size());
    const std::size_t colon = host.rfind(':');
    const std::string_view name = host.substr(0, colon);
    const std::string_view portText = colon == std::string_view::npos ? "80" : host.substr(colon + 1);
    if (name.empty() || (name != localAddress && name != "localhost") || portText != std::to_string(port))
        return false;
    const auto found = request.find(http::field::origin);
    if (found == request.end())
        return true;
    const std::string_view origin(found->value().data(), found->value().size());
    return origin.starts_with("http://") && origin.substr(7) == host;
}

} // namespace hall
