// The page's side of the port: what a request gets back. Only the page
// embedded in the program is served, by exact paths, never a file a request
// names.
#pragma once

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>

#include <string_view>

namespace hall {

using HttpRequest = boost::beast::http::request<boost::beast::http::empty_body>;
using HttpResponse = boost::beast::http::response<boost::beast::http::string_body>;

// "/" gives index.html, "/hall.js" and "/hall.css" the script and the style
// sheet, the query ignored; any other path 404, any method but GET and HEAD 405.
// Every response carries the page's security headers.
HttpResponse respond(const HttpRequest& request);

// The answer to a request refused: before it was read to its end (400, 413,
// 431), or an upgrade to the live channel (403, 503); the connection closes
// after it.
HttpResponse refuse(boost::beast::http::status status);

// Whether an upgrade to the live channel comes from the hall's own page. Its
// `Host` must name this machine as the connection reached it: the address it
// came in on (`localAddress`) or localhost, with the hall's `port` (none
// means 80). A page another site serves, even under a name that resolves to
// this machine (DNS rebinding), sends its own `Origin`: one present must be
// exactly "http://" and that `Host`.
bool upgradeAllowed(const HttpRequest& request, std::string_view localAddress, int port);

// The target without its query: what routes and the live channel's upgrade go by.
std::string_view targetPath(boost::beast::string_view target);

} // namespace hall
