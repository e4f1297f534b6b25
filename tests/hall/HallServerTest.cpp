// The real server on the loopback interface, with clients of the test's own:
// the page, the limits that keep it safe, the live channel and its rules.
// Every wait on a socket ends within a few seconds; nothing sleeps.
#include "hall/net/HallServer.h"
#include "hall/net/NetLimits.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <thread>

namespace hall {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

// The one deadline that await, runUntil and eventually share. It has to be longer than the server
// limits that the tests wait out, or a slow but correct answer would count as a failure.
constexpr auto kPatience = std::chrono::seconds(5);
const auto kLoopback = asio::ip::make_address_v4("127.0.0.1");
// Two source addresses for the tests of what one address may hold; every
// other client comes from the next of 127.0.0.2–127.0.0.252 in turn, so that
// no test meets the caps per address unless it means to.
const auto kOneAddress = asio::ip::make_address_v4("127.0.0.254");
const auto kOtherAddress = asio::ip::make_address_v4("127.0.0.253");

// Each call gives the next address: the remainder runs from 0 to 250, so the last byte runs from 2
// to 252 and then starts again at 2. It stops short of 253 and 254, which are kept for the tests
// of the caps per address.
asio::ip::address_v4 nextSource() {
    static unsigned next = 0;
    return asio::ip::address_v4((127u << 24) | (2 + next++ % 251));
}

// Runs `loop` until the operation `start` begins has ended, five seconds at most;
// past them `abandon` ends it and the result is timed_out.
template <typename Start, typename Abandon>
beast::error_code await(asio::io_context& loop, Start start, Abandon abandon) {
    // Empty means the operation is still running. A plain error_code could not tell that from
    // success, since its default value is success.
    std::optional<beast::error_code> ended;
    start([&ended](beast::error_code error, auto&&...) { ended = error; });
    // A loop that ran out of work stays stopped, and would run nothing for the next operation
    // until it is restarted.
    loop.restart();
    const auto until = std::chrono::steady_clock::now() + kPatience;
    // run_one_until returns 0 when the deadline passes or no work is left. Handlers of other
    // clients on the same loop may run here too.
    while (!ended && loop.run_one_until(until) > 0) {
    }
    if (ended)
        return *ended;
    abandon();
    // The handler writes into `ended`, which lives in this call's frame, so the function must not
    // return before the cancelled operation has reported. For the same reason callers may lend
    // buffers and captures by reference.
    while (!ended)
        loop.run_one();
    return asio::error::timed_out;
}

// Runs `loop` until `condition` holds, five seconds at most.
template <typename Condition> bool runUntil(asio::io_context& loop, Condition condition) {
    // This drives reads and waits that were started earlier and left pending; their handlers are
    // what makes the condition true.
    loop.restart();
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!condition() && loop.run_one_until(until) > 0) {
    }
    return condition();
}

// Waits for something the server's thread makes true, five seconds at most.
template <typename Condition> bool eventually(Condition condition) {
    // The loop is not run here, so the condition must depend on the server's thread or do its own
    // waiting. The deadline is checked between tries, so a try that dials a client is not cut
    // short by it.
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::yield();
    }
    return true;
}

int freePort() {
    asio::io_context loop;
    // Port 0 makes the system pick a free port. The acceptor closes when the function returns,
    // which frees the number for the server to bind.
    const tcp::acceptor acceptor(loop, {kLoopback, 0});
    return acceptor.local_endpoint().port();
}

// The server's Host, as the page's own address gives it.
std::string hostOf(int port) {
    return "127.0.0.1:" + std::to_string(port);
}

// A phone's upgrade to the live channel, written by hand.
std::string upgradeRequest(const std::string& host, const std::string& origin = {}) {
    // Sent through HttpClient, this lets a test read the status and body of a refusal, where
    // PhoneClient would report just a failed handshake. It also lets a test choose a Host that
    // differs from the address dialled. With an empty origin the header is left out altogether.
    return "GET /ws HTTP/1.1\r\nHost: " + host +
           "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n" +
           (origin.empty() ? "" : "Origin: " + origin + "\r\n") + "\r\n";
}

// Hundreds of clients at once need more descriptors than a shell may give by default.
bool descriptorsForManyClients() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // The soft limit is raised to 4096 but not past the hard limit, and a higher one is kept. The
    // server runs in this same process, so each connection costs two descriptors, one for each
    // end. With a hard limit of 1024 the result is false and the calling test is skipped.
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4096));
    return setrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur >= 2048;
}

// A browser's side of one connection: the constructor connects, then each call blocks until its
// operation ends or times out. After a timeout the socket is closed, so the client is of no
// further use.
class HttpClient {
  public:
    HttpClient(asio::io_context& loop, int port, asio::ip::address_v4 from = nextSource())
        : loop_(loop), socket_(loop) {
        socket_.open(tcp::v4());
        // Binding before connecting sets the source address that the server counts by; port 0
        // leaves the port to the system. The connect can succeed even when the server is full,
        // because the system completes it before the server accepts, so tests see a refusal in a
        // later read.
        socket_.bind({from, 0});
        socket_.connect({kLoopback, static_cast<unsigned short>(port)});
    }

    beast::error_code send(const std::string& bytes) {
        return await(
            loop_, [&](auto done) { asio::async_write(socket_, asio::buffer(bytes), done); }, abandon());
    }
    beast::error_code receive(http::response<http::string_body>& response) {
        // buffer_ outlives the call because a read may take in bytes past the end of this
        // response; they belong to the next one on the same connection.
        return await(
            loop_, [&](auto done) { http::async_read(socket_, buffer_, response, done); }, abandon());
    }
    http::response<http::string_body> get(const std::string& target) {
        http::response<http::string_body> response;
        // An error_code is true when it holds an error, so EXPECT_FALSE here and in the tests
        // below means that the operation must succeed.
        EXPECT_FALSE(send("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
        EXPECT_FALSE(receive(response));
        return response;
    }
    // Whether the page is served, as `get("/")` without expecting it.
    bool served() {
        // A refused try returns false and does not fail the test, so eventually() can repeat it
        // until the server has room.
        http::response<http::string_body> response;
        return !send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") && !receive(response) &&
               response.result() == http::status::ok;
    }
    // The server closed the connection: a read ends at once, with nothing in it.
    bool closedByServer() {
        char byte = 0;
        // This reads the socket itself and not buffer_. A byte that arrives or a timeout gives
        // false. A reset counts as closed too, since closing a socket with unread input can send
        // one instead of a plain end.
        const beast::error_code error = await(
            loop_, [&](auto done) { socket_.async_read_some(asio::buffer(&byte, 1), done); }, abandon());
        return error == asio::error::eof || error == asio::error::connection_reset;
    }

  private:
    std::function<void()> abandon() {
        // Closing the socket makes the pending operation end with an error, and await counts on
        // that to finish.
        return [this] { socket_.close(); };
    }

    asio::io_context& loop_;
    tcp::socket socket_;
    beast::flat_buffer buffer_;
};

// How a phone's client opens its channel.
struct Dial {
    std::string target = "/ws";
    // Evaluated anew for each Dial that does not name an address, so clients made with defaults
    // are spread over the range.
    asio::ip::address_v4 from = nextSource();
    std::string origin;    // none when empty
    int receiveBuffer = 0; // the socket's SO_RCVBUF; 0: the system's
};

class PhoneClient {
  public:
    // Connects and tries the upgrade before returning. The outcome is stored, not asserted,
    // because some tests want the handshake to fail.
    PhoneClient(asio::io_context& loop, int port, Dial dial = {}) : loop_(loop), socket_(loop) {
        tcp::socket& socket = socket_.next_layer();
        socket.open(tcp::v4());
        // The size has to be set before connecting, because the TCP window scale is settled while
        // the connection is set up.
        if (dial.receiveBuffer > 0)
            socket.set_option(tcp::socket::receive_buffer_size(dial.receiveBuffer));
        socket.bind({dial.from, 0});
        socket.connect({kLoopback, static_cast<unsigned short>(port)});
        // The handshake builds its request as it starts, so the decorator that adds the Origin
        // must be in place first.
        if (!dial.origin.empty())
            socket_.set_option(
                websocket::stream_base::decorator([origin = dial.origin](websocket::request_type& request) {
                    request.set(http::field::origin, origin);
                }));
        handshake_ = await(
            loop_, [&](auto done) { socket_.async_handshake(hostOf(port), dial.target, done); }, abandon());
    }

    // From now on reads the bare bytes that come, never answering a close
    // frame, until the server ends the connection; the loop must run, and the
    // client must outlive it.
    void stopAnswering() {
        // Reading below the WebSocket layer keeps Beast from seeing the close frame, since it
        // would answer one by itself. Each completed read starts the next through the same chunk_,
        // so the normal reading methods must not be used after this.
        socket_.next_layer().async_read_some(asio::buffer(chunk_),
                                             [this](beast::error_code error, std::size_t size) {
                                                 if (size > 0 && heard_.empty())
                                                     firstHeardAt_ = std::chrono::steady_clock::now();
                                                 heard_.append(chunk_.data(), size);
                                                 // An error ends the chain of reads, so cutAt_ is set
                                                 // once, and until then it is empty for runUntil to
                                                 // test.
                                                 if (error)
                                                     cutAt_ = std::chrono::steady_clock::now();
                                                 else
                                                     stopAnswering();
                                             });
    }
    // What came since `stopAnswering`, and when the first of it and the end came.
    const std::string& heardUnanswered() const { return heard_; }
    std::chrono::steady_clock::time_point firstHeardAt() const { return firstHeardAt_; }
    std::optional<std::chrono::steady_clock::time_point> cutAt() const { return cutAt_; }

    // Reads nothing, until the server resets the connection.
    void awaitReset() {
        // Waiting for the socket's error state takes no bytes out of it. The receive buffer stays
        // full and the server's write stays stuck, which a read would undo.
        socket_.next_layer().async_wait(tcp::socket::wait_error, [this](beast::error_code) {
            cutAt_ = std::chrono::steady_clock::now();
        });
    }

    beast::error_code handshake() const { return handshake_; }
    beast::error_code say(const std::string& text, bool binary = false) {
        // The stream remembers this flag, so it is set for each message; otherwise a text after a
        // binary message would go out as binary.
        socket_.binary(binary);
        return await(
            loop_, [&](auto done) { socket_.async_write(asio::buffer(text), done); }, abandon());
    }
    beast::error_code hear(std::string& text) {
        beast::flat_buffer buffer;
        // Ends with one whole message or an error. While such a read runs, Beast also answers
        // pings and the server's close frame, so a client that is not reading answers neither.
        const beast::error_code error = await(
            loop_, [&](auto done) { socket_.async_read(buffer, done); }, abandon());
        text = beast::buffers_to_string(buffer.data());
        return error;
    }
    // The next message, as JSON; an empty object when none came.
    QJsonObject hearJson() {
        std::string text;
        // A failed read fails the test here but does not stop it: the text is then no valid JSON,
        // and the caller goes on with an empty object whose type is an empty string.
        EXPECT_FALSE(hear(text));
        return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    }
    QString hearType() { return hearJson().value("type").toString(); }
    // Hears until the channel ends; the error it ended with.
    beast::error_code hearTheEnd() {
        std::string ignored;
        beast::error_code error;
        // A timeout is an error as well, so a channel that falls silent ends the loop with
        // timed_out after five seconds. Each message heard starts a new five seconds.
        while (!(error = hear(ignored))) {
        }
        return error;
    }
    // Filled in when the server's close frame has been read, so it is worth asking for after
    // hearTheEnd() returned websocket::error::closed.
    websocket::close_code closeCode() const { return websocket::close_code(socket_.reason().code); }
    beast::error_code ping() {
        // Done when the ping is written; the pong is not awaited.
        return await(
            loop_, [&](auto done) { socket_.async_ping({}, done); }, abandon());
    }
    // Closes the channel as a page that goes away does.
    beast::error_code leave() {
        return await(
            loop_, [&](auto done) { socket_.async_close(websocket::close_code::going_away, done); },
            abandon());
    }

  private:
    std::function<void()> abandon() {
        return [this] { socket_.next_layer().close(); };
    }

    // Held by reference: the loop must outlive the client. The fixture's loop does, as clients are
    // locals of the test body.
    asio::io_context& loop_;
    websocket::stream<tcp::socket> socket_;
    beast::error_code handshake_;
    std::array<char, 512> chunk_{};
    std::string heard_;
    std::chrono::steady_clock::time_point firstHeardAt_;
    std::optional<std::chrono::steady_clock::time_point> cutAt_;
};

std::string join(const std::string& code, const std::string& name) {
    // The values go in without escaping, so they must hold no quotes or backslashes. The text ends
    // in the closing brace, which the test of the longest message relies on.
    return R"({"v":1,"type":"join","code":")" + code + R"(","name":")" + name + R"("})";
}

class HallServerTest : public ::testing::Test {
  protected:
    void start(HallLimits limits = {}) {
        // The tokens are counted, not random: the first one given out is "token1", and a test can
        // expect it by name. The counter starts anew with each start().
        auto rules = std::make_unique<HallRules>(
            RoomKeys{QStringLiteral("1234"), QStringLiteral("0123456789abcdef")},
            [n = 0]() mutable { return "token" + std::to_string(++n); }, limits);
        auto started = HallServer::start({"127.0.0.1", freePort()}, std::move(rules),
                                         [this](int round) { allVotedIn = round; });
        if (auto* failure = std::get_if<QString>(&started))
            FAIL() << failure->toStdString();
        server = std::move(std::get<std::unique_ptr<HallServer>>(started));
    }
    int port() const { return server->port(); }

    // Members are destroyed in reverse order, so the server goes before allVotedIn, which its
    // callback writes. That is atomic because the server's thread writes it while the test reads
    // it.
    asio::io_context loop;
    std::atomic<int> allVotedIn{0};
    std::unique_ptr<HallServer> server;
};

TEST_F(HallServerTest, ServesThePageWithItsHeadersOnAKeptConnection) {
    start();
    EXPECT_EQ(server->address(), "127.0.0.1");
    // The requests below share one socket, so they succeed only if the server keeps the connection
    // open after an answer, and after a 404 as well.
    HttpClient browser(loop, port());
    const auto page = browser.get("/?room=1234");
    EXPECT_EQ(page.result(), http::status::ok);
    EXPECT_EQ(page[http::field::content_type], "text/html; charset=utf-8");
    EXPECT_TRUE(page["Content-Security-Policy"].starts_with("default-src 'none'; "));
    EXPECT_FALSE(page.body().empty());
    const auto missing = browser.get("/../");
    EXPECT_EQ(missing.result(), http::status::not_found);
    EXPECT_TRUE(missing["Content-Security-Policy"].starts_with("default-src 'none'; "));
    EXPECT_EQ(browser.get("/hall.js").result(), http::status::ok);
}

TEST_F(HallServerTest, RefusesWhatItWillNotReadAndCloses) {
    start();
    struct Refused {
        std::string what;
        std::string request;
        unsigned status;
    };
    const std::string host = "Host: 127.0.0.1\r\n";
    // The fill alone, 8300 bytes, is past the limit of 8192. The other cases are small and are
    // refused for their kind: even one byte of body is too much.
    const std::vector<Refused> cases{
        {"a header over 8 KiB",
         "GET / HTTP/1.1\r\n" + host + "X-Fill: " + std::string(8300, 'a') + "\r\n\r\n", 431},
        {"a body", "POST / HTTP/1.1\r\n" + host + "Content-Length: 5\r\n\r\nhello", 413},
        {"a body to GET", "GET / HTTP/1.1\r\n" + host + "Content-Length: 1\r\n\r\nx", 413},
        {"a chunked body",
         "GET / HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 413},
        {"no HTTP", "HELLO\r\n\r\n", 400},
    };
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.what);
        // Each case needs a connection of its own, since the server closes it after refusing.
        HttpClient client(loop, port());
        ASSERT_FALSE(client.send(refused.request));
        http::response<http::string_body> response;
        ASSERT_FALSE(client.receive(response));
        EXPECT_EQ(response.result_int(), refused.status);
        EXPECT_TRUE(response["Content-Security-Policy"].starts_with("default-src 'none'; "));
        EXPECT_TRUE(client.closedByServer());
    }
    // A header just under the limit is read.
    HttpClient client(loop, port());
    ASSERT_FALSE(client.send("GET / HTTP/1.1\r\n" + host + "X-Fill: " + std::string(8000, 'a') + "\r\n\r\n"));
    http::response<http::string_body> response;
    ASSERT_FALSE(client.receive(response));
    EXPECT_EQ(response.result(), http::status::ok);
}

TEST_F(HallServerTest, TheLiveChannelOpensOnItsPathAlone) {
    start();
    EXPECT_FALSE(PhoneClient(loop, port()).handshake());
    // A query after the path is accepted, while a trailing slash makes it another path and the
    // upgrade fails.
    EXPECT_FALSE(PhoneClient(loop, port(), {.target = "/ws?room=1234"}).handshake());
    EXPECT_TRUE(PhoneClient(loop, port(), {.target = "/"}).handshake());
    EXPECT_TRUE(PhoneClient(loop, port(), {.target = "/ws/"}).handshake());
}

TEST_F(HallServerTest, AMessageOverOneKibClosesThatPhoneAlone) {
    start();
    PhoneClient big(loop, port());
    PhoneClient fitting(loop, port());
    // One byte over the limit of 1024.
    ASSERT_FALSE(big.say(std::string(1025, ' ')));
    EXPECT_EQ(big.hearTheEnd(), websocket::error::closed);
    EXPECT_EQ(big.closeCode(), websocket::close_code::too_big);

    std::string longest = join("0000", "Маша");
    // The spaces go in before the closing brace, where JSON allows them, so the message stays
    // valid at exactly 1024 bytes. The size counts bytes, not letters: each Cyrillic letter takes
    // two. The wrong room code then brings "refused", which shows that the message was read and
    // judged rather than cut off.
    longest.insert(longest.size() - 1, std::string(1024 - longest.size(), ' '));
    ASSERT_EQ(longest.size(), 1024u);
    ASSERT_FALSE(fitting.say(longest));
    EXPECT_EQ(fitting.hearType(), "refused");
}

TEST_F(HallServerTest, ABinaryFrameClosesThePhone) {
    start();
    PhoneClient phone(loop, port());
    // The text is a valid join for the right room, so the binary frame is the one thing wrong with
    // it.
    ASSERT_FALSE(phone.say(join("1234", "Маша"), true));
    const beast::error_code end = phone.hearTheEnd();
    // The channel may end with a finished close handshake or with the connection simply cut; the
    // test accepts either.
    EXPECT_TRUE(end == asio::error::eof || end == asio::error::connection_reset ||
                end == websocket::error::closed)
        << end.message();
}

TEST_F(HallServerTest, APhoneJoinsAndPlaysAlongWithTheGame) {
    start();
    PhoneClient phone(loop, port());
    ASSERT_FALSE(phone.say(join("1234", "Маша")));
    const QJsonObject joined = phone.hearJson();
    EXPECT_EQ(joined.value("type"), "joined");
    EXPECT_EQ(joined.value("name"), "Маша");
    EXPECT_EQ(joined.value("token"), "token1");
    EXPECT_EQ(phone.hearType(), "wait");
    EXPECT_TRUE(eventually([&] { return server->view()->phones == 1; }));

    server->post(QuestionShown{1, 1, "Столица Норвегии?", {"Осло", "Берген", "Тромсё", "Нарвик"}});
    const QJsonObject question = phone.hearJson();
    EXPECT_EQ(question.value("type"), "question");
    EXPECT_EQ(question.value("text"), "Столица Норвегии?");
    ASSERT_FALSE(phone.say(R"({"v":1,"type":"vote","round":1,"answer":1})"));
    // The vote comes over the socket and the events below through post(), so nothing orders them.
    // Without this wait the vote could be closed before the answer arrives.
    EXPECT_TRUE(eventually([&] { return server->view()->voted == 1; }));
    server->post(VoteClosed{});
    server->post(Verdict{1, false});
    EXPECT_EQ(phone.hearType(), "closed");
    const QJsonObject verdict = phone.hearJson();
    EXPECT_EQ(verdict.value("type"), "verdict");
    EXPECT_EQ(verdict.value("choice"), 1);
    // Answers are numbered from 1 in the messages, while votes are indexed from 0: answer 1 is
    // counted in votes[0].
    EXPECT_TRUE(eventually([&] { return server->view()->showingVote && server->view()->votes[0] == 1; }));
}

TEST_F(HallServerTest, APageThatLeavesIsOutOfTheCountAndTheLastVoteEndsTheVote) {
    start();
    PhoneClient staying(loop, port());
    PhoneClient leaving(loop, port());
    ASSERT_FALSE(staying.say(join("1234", "Маша")));
    ASSERT_FALSE(leaving.say(join("1234", "Петя")));
    // Both phones must be counted before the question is shown; otherwise the first vote could
    // already be everyone's.
    EXPECT_TRUE(eventually([&] { return server->view()->phones == 2; }));
    server->post(QuestionShown{.round = 1, .number = 1, .question = "?", .voteMs = 20'000});
    EXPECT_EQ(staying.hearType(), "joined");
    EXPECT_EQ(staying.hearType(), "wait");
    const QJsonObject question = staying.hearJson();
    // The vote lasts 20,000 ms and some of it passes on the way, so the test allows up to a second
    // less.
    EXPECT_GT(question.value("left").toInt(), 19'000);
    ASSERT_FALSE(staying.say(R"({"v":1,"type":"vote","round":1,"answer":2})"));
    EXPECT_TRUE(eventually([&] { return server->view()->voted == 1; }));
    // One vote of two phones does not end the vote. When the other phone leaves, one of one has
    // voted, and the callback reports round 1.
    EXPECT_EQ(allVotedIn, 0);
    ASSERT_FALSE(leaving.leave());
    EXPECT_TRUE(eventually([&] { return server->view()->phones == 1 && allVotedIn == 1; }));
}

TEST_F(HallServerTest, AFloodOfPingsClosesThePhone) {
    // Two messages a second are allowed and one second of flood is enough to close, so five pings
    // without a pause go over the limit.
    start({.messagesPerSecond = 2, .floodSecondsToClose = 1});
    PhoneClient phone(loop, port());
    ASSERT_FALSE(phone.say(join("1234", "Маша")));
    EXPECT_EQ(phone.hearType(), "joined");
    for (int i = 0; i < 5; ++i)
        ASSERT_FALSE(phone.ping());
    EXPECT_EQ(phone.hearType(), "wait");
    EXPECT_EQ(phone.hearTheEnd(), websocket::error::closed);
}

TEST_F(HallServerTest, WhatTheRulesSendBeforeClosingArrivesFirst) {
    start({.phones = 1});
    PhoneClient first(loop, port());
    ASSERT_FALSE(first.say(join("1234", "Маша")));
    EXPECT_EQ(first.hearType(), "joined");
    // The first phone is still joined and holds the one place. The second must be told "full"
    // before the close frame, so the close has to wait behind the message already queued.
    PhoneClient second(loop, port());
    ASSERT_FALSE(second.say(join("1234", "Петя")));
    EXPECT_EQ(second.hearType(), "full");
    EXPECT_EQ(second.hearTheEnd(), websocket::error::closed);
    EXPECT_EQ(second.closeCode(), websocket::close_code::normal);
}

TEST_F(HallServerTest, ConnectionsOverTheCapAreClosedAtOnce) {
    if (!descriptorsForManyClients())
        GTEST_SKIP() << "too few file descriptors for the test";
    start();
    std::vector<std::unique_ptr<HttpClient>> open;
    // The default source addresses spread the clients out, so the cap on all connections is met
    // and not the cap per address.
    for (int i = 0; i < kOpenConnections; ++i)
        open.push_back(std::make_unique<HttpClient>(loop, port()));
    HttpClient over(loop, port());
    EXPECT_TRUE(over.closedByServer());
    // The cap turns away the newcomer and leaves the connections already open, from first to last,
    // in use.
    EXPECT_EQ(open.front()->get("/").result(), http::status::ok);
    EXPECT_EQ(open.back()->get("/").result(), http::status::ok);

    // Closed connections give their places back.
    open.clear();
    // The server learns of the closed sockets on its own thread, so the first tries may still be
    // refused; each try dials a new connection.
    EXPECT_TRUE(eventually([&] { return HttpClient(loop, port()).served(); }));
}

TEST_F(HallServerTest, AChannelThatDoesNotAnswerTheCloseIsCutWithinASecond) {
    start({.joinWithin = 200});
    PhoneClient silent(loop, port());
    ASSERT_FALSE(silent.handshake());
    silent.stopAnswering();
    // The hall closes it for not joining: the close frame comes, and the
    // connection ends soon after though the phone never answers it.
    ASSERT_TRUE(runUntil(loop, [&] { return silent.cutAt().has_value(); }));
    // Checked before the first byte is looked at, and it also means that firstHeardAt() was set.
    ASSERT_FALSE(silent.heardUnanswered().empty());
    // 0x80 marks the final fragment and 8 is the opcode for close, which together give 0x88.
    EXPECT_EQ(std::uint8_t(silent.heardUnanswered()[0]), 0x88) << "a close frame, alone and first";
    // Timed from the first byte heard, so the join limit and the wait for the hall's check are not
    // part of it.
    EXPECT_LT(*silent.cutAt() - silent.firstHeardAt(), std::chrono::seconds(2));
}

TEST_F(HallServerTest, AWaveOfChannelsThatNeverJoinKeepsNewcomersOutTwoSecondsAtMost) {
    if (!descriptorsForManyClients())
        GTEST_SKIP() << "too few file descriptors for the test";
    // Long enough for the whole wave to be dialled before its first channel is closed; otherwise a
    // place would be free again when the test expects the server to be full.
    constexpr Millis kJoinWithin = 1500;
    start({.joinWithin = kJoinWithin});
    // Every place taken by channels that never join and never answer a close.
    std::vector<std::unique_ptr<PhoneClient>> wave;
    for (int i = 0; i < kOpenConnections; ++i) {
        wave.push_back(std::make_unique<PhoneClient>(loop, port()));
        ASSERT_FALSE(wave.back()->handshake());
        wave.back()->stopAnswering();
    }
    // Taken after the last channel opened, since that one reaches its join limit last.
    const auto waveIn = std::chrono::steady_clock::now();
    EXPECT_TRUE(PhoneClient(loop, port()).handshake()) << "the server is full";

    // The hall closes them at the join limit (checked every 250 ms), and
    // each is cut within two seconds of that.
    EXPECT_TRUE(runUntil(loop, [&] {
        return std::all_of(wave.begin(), wave.end(),
                           [](const auto& phone) { return phone->cutAt().has_value(); });
    }));
    EXPECT_TRUE(eventually([&] { return !PhoneClient(loop, port()).handshake(); }));
    // The bound is 1500 + 250 + 2000 = 3750 ms, and it includes the newcomer's own successful
    // handshake.
    EXPECT_LT(std::chrono::steady_clock::now() - waveIn,
              std::chrono::milliseconds(kJoinWithin + 250) + std::chrono::seconds(2));
}

TEST_F(HallServerTest, AChannelThatReadsNothingIsCutSoonAfterTheHallClosesIt) {
    constexpr Millis kSilentAfter = 300;
    start({.silentAfter = kSilentAfter});
    // A small receive buffer fills quickly, so the server's writes get stuck sooner.
    PhoneClient phone(loop, port(), {.receiveBuffer = 4096});
    ASSERT_FALSE(phone.say(join("1234", "Маша")));
    EXPECT_EQ(phone.hearType(), "joined");
    EXPECT_EQ(phone.hearType(), "wait");
    // Both replies have been read by now, so what the phone leaves unread is the flood of
    // questions alone.
    const auto joinedAt = std::chrono::steady_clock::now();
    // Far more than the socket buffers hold, in fewer messages than the queue's
    // limit: the write sticks, and the close frame waits behind it.
    for (int round = 1; round <= 40; ++round)
        server->post(
            QuestionShown{.round = round, .number = round, .question = QString(200'000, QChar('a'))});
    // The phone is silent, so the hall closes it; it is cut though it reads nothing.
    phone.awaitReset();
    ASSERT_TRUE(runUntil(loop, [&] { return phone.cutAt().has_value(); }));
    // The bound is 300 + 250 + 2000 = 2550 ms: the silence limit, the hall's check and the time to
    // cut.
    EXPECT_LT(*phone.cutAt() - joinedAt,
              std::chrono::milliseconds(kSilentAfter + 250) + std::chrono::seconds(2));
}

TEST_F(HallServerTest, OneAddressHoldsAtMostItsCapOfChannelsNotJoined) {
    start();
    std::vector<std::unique_ptr<PhoneClient>> waiting;
    for (int i = 0; i < kUnjoinedPerAddress; ++i) {
        // make_unique cannot deduce a type from bare braces, so Dial is named here.
        waiting.push_back(std::make_unique<PhoneClient>(loop, port(), Dial{.from = kOneAddress}));
        ASSERT_FALSE(waiting.back()->handshake());
    }
    // A plain HTTP client sends the upgrade, so that the 503 and its body can be read.
    HttpClient over(loop, port(), kOneAddress);
    ASSERT_FALSE(over.send(upgradeRequest(hostOf(port()))));
    http::response<http::string_body> refused;
    ASSERT_FALSE(over.receive(refused));
    EXPECT_EQ(refused.result(), http::status::service_unavailable);
    EXPECT_FALSE(refused.body().empty());
    EXPECT_TRUE(over.closedByServer());

    EXPECT_FALSE(PhoneClient(loop, port(), {.from = kOtherAddress}).handshake()) << "another address gets in";
    // A phone that joins no longer counts: its address has a place again.
    ASSERT_FALSE(waiting.front()->say(join("1234", "Маша")));
    // Reading "joined" first makes sure that the server has handled the join before the next
    // channel from this address is dialled.
    EXPECT_EQ(waiting.front()->hearType(), "joined");
    EXPECT_FALSE(PhoneClient(loop, port(), {.from = kOneAddress}).handshake());
}

TEST_F(HallServerTest, OneAddressHoldsAtMostItsCapOfHttpConnections) {
    start();
    // Connections that have sent nothing yet: none is idle between requests.
    std::vector<std::unique_ptr<HttpClient>> open;
    for (int i = 0; i < kHttpPerAddress; ++i)
        open.push_back(std::make_unique<HttpClient>(loop, port(), kOneAddress));
    HttpClient over(loop, port(), kOneAddress);
    // With no idle connection to close, the newcomer itself is turned away.
    EXPECT_TRUE(over.closedByServer());
    EXPECT_EQ(HttpClient(loop, port(), kOtherAddress).get("/").result(), http::status::ok)
        << "another address gets in";
    EXPECT_EQ(open.back()->get("/").result(), http::status::ok);
    open.front().reset();
    EXPECT_TRUE(eventually([&] { return HttpClient(loop, port(), kOneAddress).served(); }));
}

TEST_F(HallServerTest, AnIdleKeptConnectionMakesRoomForANewOneFromItsAddress) {
    start();
    std::vector<std::unique_ptr<HttpClient>> kept;
    for (int i = 0; i < kHttpPerAddress; ++i) {
        kept.push_back(std::make_unique<HttpClient>(loop, port(), kOneAddress));
        // A finished request leaves the connection idle, unlike the silent ones in the test above,
        // so it may be closed to make room.
        EXPECT_EQ(kept.back()->get("/").result(), http::status::ok);
    }
    // Each waits for its next request: the oldest is closed for a newcomer.
    EXPECT_TRUE(eventually([&] { return HttpClient(loop, port(), kOneAddress).served(); }));
    EXPECT_TRUE(kept.front()->closedByServer());
    // One newcomer costs one connection: the second oldest still answers.
    EXPECT_EQ(kept[1]->get("/hall.js").result(), http::status::ok);
    EXPECT_EQ(kept.back()->get("/hall.css").result(), http::status::ok);
}

TEST_F(HallServerTest, AClassOfFortyBehindOneAddressJoinsAtOnce) {
    start();
    constexpr int kClass = 40;
    // The pages stay open while the phones dial, as in a browser, so both kinds of place are in
    // use for the one address.
    std::vector<std::unique_ptr<HttpClient>> pages;
    std::vector<std::unique_ptr<PhoneClient>> phones;
    for (int i = 0; i < kClass; ++i) {
        pages.push_back(std::make_unique<HttpClient>(loop, port(), kOneAddress));
        EXPECT_EQ(pages.back()->get("/?room=1234").result(), http::status::ok);
    }
    for (int i = 0; i < kClass; ++i) {
        phones.push_back(std::make_unique<PhoneClient>(loop, port(), Dial{.from = kOneAddress}));
        // All forty channels are open before the first one joins, so the address holds forty
        // unjoined places at once and the cap must allow that.
        ASSERT_FALSE(phones.back()->handshake());
    }
    // Every join is sent before any reply is read, so the server has them all to handle together.
    for (int i = 0; i < kClass; ++i)
        ASSERT_FALSE(phones[i]->say(join("1234", "Ученик " + std::to_string(i + 1))));
    for (int i = 0; i < kClass; ++i)
        EXPECT_EQ(phones[i]->hearType(), "joined");
    EXPECT_TRUE(eventually([&] { return server->view()->phones == kClass; }));
}

TEST_F(HallServerTest, AnUpgradeFromAnotherSitesPageIsRefused) {
    start();
    const std::string host = hostOf(port());
    struct Refused {
        std::string what;
        std::string request;
    };
    // In the first case Host is right and Origin differs. In the second the two agree, so
    // comparing them with each other is not enough: Host must be the server's own address. The
    // third has no Origin, and its Host has the wrong port.
    const std::vector<Refused> cases{
        {"another site's origin", upgradeRequest(host, "http://evil.example")},
        {"a name that resolves here", upgradeRequest("evil.example:" + std::to_string(port()),
                                                     "http://evil.example:" + std::to_string(port()))},
        {"another port", upgradeRequest("127.0.0.1:1")},
    };
    for (const Refused& refused : cases) {
        SCOPED_TRACE(refused.what);
        HttpClient client(loop, port());
        ASSERT_FALSE(client.send(refused.request));
        http::response<http::string_body> response;
        ASSERT_FALSE(client.receive(response));
        EXPECT_EQ(response.result(), http::status::forbidden);
        EXPECT_EQ(response[http::field::content_type], "text/plain; charset=utf-8");
        EXPECT_TRUE(client.closedByServer());
    }
    // The page's own origin is let in, so the refusals above do not come from the mere presence of
    // the header.
    EXPECT_FALSE(PhoneClient(loop, port(), {.origin = "http://" + host}).handshake());
}

TEST_F(HallServerTest, StoppingClosesEveryConnection) {
    start();
    HttpClient browser(loop, port());
    EXPECT_EQ(browser.get("/").result(), http::status::ok);
    PhoneClient phone(loop, port());
    ASSERT_FALSE(phone.handshake());
    // Destroying the server is what stops it; both clients still hold open sockets at this point.
    server.reset();
    EXPECT_TRUE(browser.closedByServer());
    const beast::error_code end = phone.hearTheEnd();
    // websocket::error::closed is not accepted here: stopping ends the connection without a close
    // handshake.
    EXPECT_TRUE(end == asio::error::eof || end == asio::error::connection_reset) << end.message();
}

TEST(HallServerStartTest, SaysWhyThePortCannotBeOpened) {
    // Turns either outcome into text, so one comparison checks the reason or the port. A server
    // that did start is destroyed as the lambda returns, which frees its port for the next call.
    const auto startOn = [&](ServerSettings settings) {
        auto started = HallServer::start(
            settings,
            std::make_unique<HallRules>(RoomKeys{"1234", "0123456789abcdef"}, [] { return std::string(); }),
            [](int) {});
        const QString* failure = std::get_if<QString>(&started);
        return failure ? failure->toStdString()
                       : "started on " + std::to_string(std::get<0>(started)->port());
    };
    asio::io_context loop;
    // Three ports in a row, held by the test: below the range the system gives connections their
    // ports from, and away from the game's own.
    std::vector<tcp::acceptor> held;
    int first = 0;
    std::minstd_rand draw(std::random_device{}());
    // A busy port ends the inner loop with fewer than three held, and the next attempt drops those
    // and draws another start. The start lies between 20000 and 29999, so the last port is 30001
    // at most.
    for (int attempt = 0; attempt < 20 && held.size() < 3; ++attempt) {
        held.clear();
        first = 20000 + int(draw() % 10000);
        for (int port = first; port < first + 3; ++port) {
            tcp::acceptor holder(loop, tcp::v4());
            holder.set_option(tcp::acceptor::reuse_address(true));
            beast::error_code busy;
            holder.bind({kLoopback, static_cast<unsigned short>(port)}, busy);
            if (busy)
                break;
            // Both sides may set reuse_address, and on Linux two such sockets can bind the same
            // port as long as neither listens. Listening is what makes the port taken.
            holder.listen();
            held.push_back(std::move(holder));
        }
    }
    ASSERT_EQ(held.size(), 3u);
    const std::string range = std::to_string(first) + "–" + std::to_string(first + 2);
    EXPECT_EQ(startOn({"127.0.0.1", first}), "порт " + std::to_string(first) + " занят");
    // Port 0 together with a first and last port makes the server look for a free one in that
    // range; the message then names the whole range.
    EXPECT_EQ(startOn({"127.0.0.1", 0, first, first + 2}), "порты " + range + " заняты");
    // Frees the middle port, so the server has to pass over the first, which is taken, and settle
    // on first + 1.
    held[1].close();
    EXPECT_EQ(startOn({"127.0.0.1", 0, first, first + 2}), "started on " + std::to_string(first + 1));

    // The port is free again by now, so the failure can come from the address alone, which lies in
    // a block reserved for documentation.
    EXPECT_EQ(startOn({"203.0.113.77", first + 1}), "адрес 203.0.113.77 недоступен");
    // A host name is turned down as it stands, not looked up, even one that would lead to this
    // machine.
    EXPECT_EQ(startOn({"localhost", 8080}), "адрес localhost — не IPv4-адрес");
    // One above the highest port number, 65535. Cut down to 16 bits it would become 0, so it has
    // to be refused before that.
    EXPECT_EQ(startOn({"127.0.0.1", 65536}), "порт 65536 — не номер порта");
}

} // namespace
} // namespace hall
