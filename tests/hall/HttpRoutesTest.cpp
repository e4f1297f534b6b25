// The page's routes: exact paths only, the embedded files alone, and the
// security headers on every answer, refusals included.
#include "hall/net/HttpRoutes.h"

#include <gtest/gtest.h>
#include <string>

namespace hall {
namespace {

namespace http = boost::beast::http;

HttpRequest request(http::verb method, std::string target) {
    HttpRequest made{method, target, 11};
    made.set(http::field::host, "192.168.1.20:8080");
    return made;
}

void expectSecurityHeaders(const HttpResponse& response) {
    EXPECT_EQ(response["Content-Security-Policy"],
              "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self'; "
              "base-uri 'none'; form-action 'none'; frame-ancestors 'none'");
    EXPECT_EQ(response["X-Content-Type-Options"], "nosniff");
    EXPECT_EQ(response["Referrer-Policy"], "no-referrer");
    EXPECT_EQ(response[http::field::cache_control], "no-store");
    EXPECT_TRUE(response[http::field::content_type].ends_with("; charset=utf-8"));
}

struct RouteCase {
    http::verb method;
    std::string target;
    http::status status;
    std::string type; // before "; charset=utf-8"
};

TEST(HttpRoutesTest, ServesTheEmbeddedPageByExactPathsAndNothingElse) {
    const std::vector<RouteCase> cases{
        {http::verb::get, "/", http::status::ok, "text/html"},
        {http::verb::get, "/?room=1234", http::status::ok, "text/html"},
        {http::verb::get, "/hall.js", http::status::ok, "text/javascript"},
        {http::verb::get, "/hall.css?v=2", http::status::ok, "text/css"},
        {http::verb::get, "/index.html", http::status::not_found, "text/plain"},
        {http::verb::get, "/index.html/..", http::status::not_found, "text/plain"},
        {http::verb::get, "/../", http::status::not_found, "text/plain"},
        {http::verb::get, "/./hall.js", http::status::not_found, "text/plain"},
        {http::verb::get, "//", http::status::not_found, "text/plain"},
        {http::verb::get, "//hall.js", http::status::not_found, "text/plain"},
        {http::verb::get, "/hall%2Ejs", http::status::not_found, "text/plain"},
        {http::verb::get, "/%2e%2e/etc/passwd", http::status::not_found, "text/plain"},
        {http::verb::get, "/HALL.JS", http::status::not_found, "text/plain"},
        {http::verb::get, "/hall.js/", http::status::not_found, "text/plain"},
        {http::verb::get, "/hall/page/index.html", http::status::not_found, "text/plain"},
        {http::verb::get, "/ws", http::status::not_found, "text/plain"},
        {http::verb::get, "http://192.168.1.20:8080/", http::status::not_found, "text/plain"},
        {http::verb::get, "*", http::status::not_found, "text/plain"},
        {http::verb::post, "/", http::status::method_not_allowed, "text/plain"},
        {http::verb::put, "/hall.js", http::status::method_not_allowed, "text/plain"},
        {http::verb::options, "/", http::status::method_not_allowed, "text/plain"},
        {http::verb::delete_, "/nothing", http::status::method_not_allowed, "text/plain"},
    };
    for (const RouteCase& route : cases) {
        SCOPED_TRACE(std::string(http::to_string(route.method)) + " " + route.target);
        const HttpResponse response = respond(request(route.method, route.target));
        EXPECT_EQ(response.result(), route.status);
        EXPECT_EQ(response[http::field::content_type], route.type + "; charset=utf-8");
        expectSecurityHeaders(response);
        EXPECT_FALSE(response.body().empty());
        EXPECT_EQ(response[http::field::content_length], std::to_string(response.body().size()));
        if (route.status == http::status::not_found) {
            EXPECT_EQ(response.body(), "не найдено");
        }
        if (route.status == http::status::method_not_allowed) {
            EXPECT_EQ(response[http::field::allow], "GET, HEAD");
        }
    }
}

TEST(HttpRoutesTest, TheThreeFilesAreTheirOwnAndHeadSendsTheLengthAlone) {
    const HttpResponse page = respond(request(http::verb::get, "/"));
    const HttpResponse script = respond(request(http::verb::get, "/hall.js"));
    const HttpResponse style = respond(request(http::verb::get, "/hall.css"));
    EXPECT_NE(page.body(), script.body());
    EXPECT_NE(script.body(), style.body());
    EXPECT_NE(page.body().find("hall.js"), std::string::npos);

    const HttpResponse head = respond(request(http::verb::head, "/hall.js"));
    EXPECT_EQ(head.result(), http::status::ok);
    EXPECT_TRUE(head.body().empty());
    EXPECT_EQ(head[http::field::content_length], std::to_string(script.body().size()));
    expectSecurityHeaders(head);
}

TEST(HttpRoutesTest, KeepsTheConnectionAsTheRequestAsks) {
    HttpRequest closing = request(http::verb::get, "/");
    closing.keep_alive(false);
    EXPECT_FALSE(respond(closing).keep_alive());
    EXPECT_TRUE(respond(request(http::verb::get, "/nothing")).keep_alive());
    HttpRequest old{http::verb::get, "/", 10};
    EXPECT_FALSE(respond(old).keep_alive());
}

TEST(HttpRoutesTest, ARefusalCarriesTheHeadersAndCloses) {
    const HttpResponse refused = refuse(http::status::request_header_fields_too_large);
    EXPECT_EQ(refused.result_int(), 431);
    EXPECT_FALSE(refused.keep_alive());
    expectSecurityHeaders(refused);
}

} // namespace
} // namespace hall
