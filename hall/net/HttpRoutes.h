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

// The answer to a request refused before it was read to its end (400, 413,
// 431); the connection closes after it.
HttpResponse refuse(boost::beast::http::status status);

// The target without its query: what routes and the live channel's upgrade go by.
std::string_view targetPath(boost::beast::string_view target);

} // namespace hall
