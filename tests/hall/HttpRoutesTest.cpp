// The page's routes: exact paths only, the embedded files alone, and the
// security headers on every answer, refusals included.
#include "hall/net/HttpRoutes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hall {
namespace {

namespace http = boost::beast::http;

// The version argument 11 means HTTP/1.1, where a connection stays open unless the request says
// otherwise; KeepsTheConnectionAsTheRequestAsks relies on that default.
HttpRequest request(http::verb method, std::string target) {
    HttpRequest made{method, target, 11};
    made.set(http::field::host, "192.168.1.20:8080");
    return made;
}

// Called for pages, HEAD answers, 404s, 405s and refusals alike. Beast's operator[] gives an empty
// string for a missing field, so an absent header fails these comparisons as a wrong one does. The
// policy is compared as one string, so even reordering its directives must be matched here.
void expectSecurityHeaders(const HttpResponse& response) {
    EXPECT_EQ(response["Content-Security-Policy"],
              "default-src 'none'; script-src 'self'; style-src 'self'; connect-src 'self'; img-src 'self'; "
              "base-uri 'none'; form-action 'none'; frame-ancestors 'none'");
    EXPECT_EQ(response["X-Content-Type-Options"], "nosniff");
    EXPECT_EQ(response["Referrer-Policy"], "no-referrer");
    EXPECT_EQ(response[http::field::cache_control], "no-store");
    // Only the charset is common to every answer; the part before it differs and is checked by the
    // callers.
    EXPECT_TRUE(response[http::field::content_type].ends_with("; charset=utf-8"));
}

struct RouteCase {
    http::verb method;
    std::string target;
    http::status status;
    std::string type; // before "; charset=utf-8"
};

// A query is dropped before the path is compared, so "/?room=1234" gets the page. Nothing else is
// normalised: "/hall%2Ejs" is not decoded, "/./hall.js" is not resolved and "/HALL.JS" is not
// lowered, so all three are 404. The method is judged before the path: DELETE of "/nothing" is
// 405, not 404.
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
        // Names the method and target in a failure, since every row runs through the same
        // expectations.
        SCOPED_TRACE(std::string(http::to_string(route.method)) + " " + route.target);
        const HttpResponse response = respond(request(route.method, route.target));
        EXPECT_EQ(response.result(), route.status);
        EXPECT_EQ(response[http::field::content_type], route.type + "; charset=utf-8");
        expectSecurityHeaders(response);
        EXPECT_FALSE(response.body().empty());
        // The length counts bytes, not letters: the Russian 404 text has nine Cyrillic letters and
        // a space, which make 19 bytes in UTF-8.
        EXPECT_EQ(response[http::field::content_length], std::to_string(response.body().size()));
        if (route.status == http::status::not_found) {
            EXPECT_EQ(response.body(), "не найдено");
        }
        if (route.status == http::status::method_not_allowed) {
            // HTTP requires a 405 to list the methods that would be accepted.
            EXPECT_EQ(response[http::field::allow], "GET, HEAD");
        }
    }
}

// Comparing the bodies catches two paths wired to the same embedded file, which the content types
// in the table above could not show.
TEST(HttpRoutesTest, TheThreeFilesAreTheirOwnAndHeadSendsTheLengthAlone) {
    const HttpResponse page = respond(request(http::verb::get, "/"));
    const HttpResponse script = respond(request(http::verb::get, "/hall.js"));
    const HttpResponse style = respond(request(http::verb::get, "/hall.css"));
    EXPECT_NE(page.body(), script.body());
    EXPECT_NE(script.body(), style.body());
    EXPECT_NE(page.body().find("hall.js"), std::string::npos);

    // HEAD must announce the length GET would send while its own body stays empty, so the length
    // has to come from the file and not from the body of this answer.
    const HttpResponse head = respond(request(http::verb::head, "/hall.js"));
    EXPECT_EQ(head.result(), http::status::ok);
    EXPECT_TRUE(head.body().empty());
    EXPECT_EQ(head[http::field::content_length], std::to_string(script.body().size()));
    expectSecurityHeaders(head);
}

// Covers an explicit close, the HTTP/1.1 default of staying open, which a 404 keeps too, and the
// HTTP/1.0 default of closing.
TEST(HttpRoutesTest, KeepsTheConnectionAsTheRequestAsks) {
    HttpRequest closing = request(http::verb::get, "/");
    closing.keep_alive(false);
    EXPECT_FALSE(respond(closing).keep_alive());
    EXPECT_TRUE(respond(request(http::verb::get, "/nothing")).keep_alive());
    // Built by hand because request() fixes the version at 11.
    HttpRequest old{http::verb::get, "/", 10};
    EXPECT_FALSE(respond(old).keep_alive());
}

// refuse() is given only a status, with no request whose wish about the connection it could
// follow, so the answer closes it.
TEST(HttpRoutesTest, ARefusalCarriesTheHeadersAndCloses) {
    for (const http::status status : {http::status::request_header_fields_too_large, http::status::forbidden,
                                      http::status::service_unavailable}) {
        SCOPED_TRACE(int(status));
        const HttpResponse refused = refuse(status);
        EXPECT_EQ(refused.result(), status);
        EXPECT_FALSE(refused.keep_alive());
        EXPECT_EQ(refused[http::field::content_type], "text/plain; charset=utf-8");
        EXPECT_FALSE(refused.body().empty());
        expectSecurityHeaders(refused);
    }
}

// One request for the live channel and the verdict expected for it; `what` is the label shown when
// the row fails.
struct UpgradeCase {
    std::string what;
    std::string host;   // no Host field when "-"
    std::string origin; // no Origin field when empty
    bool allowed;
};

TEST(HttpRoutesTest, TheLiveChannelOpensFromTheHallsOwnPageAlone) {
    const std::vector<UpgradeCase> cases{
        {"the page's origin", "192.168.1.20:8080", "http://192.168.1.20:8080", true},
        {"no origin", "192.168.1.20:8080", "", true},
        {"localhost", "localhost:8080", "http://localhost:8080", true},
        {"another site's origin", "192.168.1.20:8080", "http://evil.example", false},
        {"another site's origin with the port", "192.168.1.20:8080", "http://evil.example:8080", false},
        {"a name that resolves here", "evil.example:8080", "http://evil.example:8080", false},
        {"a name without an origin", "evil.example:8080", "", false},
        {"another port", "192.168.1.20:8081", "http://192.168.1.20:8081", false},
        {"no port: 80", "192.168.1.20", "http://192.168.1.20", false},
        {"another address of the machine", "192.168.1.21:8080", "", false},
        {"https origin", "192.168.1.20:8080", "https://192.168.1.20:8080", false},
        {"origin with a path", "192.168.1.20:8080", "http://192.168.1.20:8080/", false},
        {"origin null", "192.168.1.20:8080", "null", false},
        {"empty host", "", "", false},
        {"empty host, empty-looking origin", "", "http://", false},
        {"no host", "-", "", false},
        {"only the port", ":8080", "http://:8080", false},
        {"host with trailing junk", "192.168.1.20:8080junk", "http://192.168.1.20:8080junk", false},
        {"host with a second port", "192.168.1.20:8080:8080", "", false},
        {"host with a space", "192.168.1.20 :8080", "", false},
        {"host with user info", "evil@192.168.1.20:8080", "", false},
        {"host with a path", "192.168.1.20:8080/ws", "", false},
        {"host with a leading zero port", "192.168.1.20:08080", "", false},
        {"localhost's address", "127.0.0.1:8080", "", false},
        {"localhost upper-case", "LOCALHOST:8080", "", false},
    };
    for (const UpgradeCase& upgrade : cases) {
        SCOPED_TRACE(upgrade.what);
        // Built without request(), which would put in a Host field and leave no way to test its
        // absence.
        HttpRequest request{http::verb::get, "/ws", 11};
        // An empty Host and a missing one are different requests, so "-" marks the missing one and
        // "" sets an empty field.
        if (upgrade.host != "-")
            request.set(http::field::host, upgrade.host);
        if (!upgrade.origin.empty())
            request.set(http::field::origin, upgrade.origin);
        EXPECT_EQ(upgradeAllowed(request, "192.168.1.20", 8080), upgrade.allowed);
    }
}

// Browsers leave the default port out of both Host and Origin, so a server on port 80 has to
// accept the bare address.
TEST(HttpRoutesTest, AHostWithoutAPortMeansPort80) {
    HttpRequest request{http::verb::get, "/ws", 11};
    request.set(http::field::host, "192.168.1.20");
    request.set(http::field::origin, "http://192.168.1.20");
    EXPECT_TRUE(upgradeAllowed(request, "192.168.1.20", 80));
    request.set(http::field::host, "192.168.1.20:80");
    EXPECT_FALSE(upgradeAllowed(request, "192.168.1.20", 80))
        << "the origin names the host as the field does";
    // Now both spell out the port, so the texts agree again.
    request.set(http::field::origin, "http://192.168.1.20:80");
    EXPECT_TRUE(upgradeAllowed(request, "192.168.1.20", 80));
    request.set(http::field::host, "localhost");
    // The origin left from the step above names the address and would not match a Host of
    // localhost.
    request.erase(http::field::origin);
    EXPECT_TRUE(upgradeAllowed(request, "192.168.1.20", 80));
}

} // namespace
} // namespace hall
