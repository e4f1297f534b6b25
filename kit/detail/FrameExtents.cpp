/*
 * Finds the margins around a window over Qt's own X11 connection. A frame already recorded on the
 * window is taken at once; otherwise the window manager is asked, provided it lists the request as
 * supported, and the property is polled until it appears or time runs out. Every failure ends in
 * zero margins. The calling thread blocks meanwhile.
 */
#include "kit/detail/FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace kit {

namespace {

// How long a window manager that promised to answer gets before we go on
// without its frame: openbox answers within a millisecond.
constexpr auto kAnswerTime = std::chrono::milliseconds(200);

// Replies of xcb are allocated with malloc and belong to the caller, hence free as the deleter.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Gives an empty list when the property is missing, has another type or is not made of 32-bit
// items, so callers need only check the size. The 1024 asked for counts 32-bit units.
std::vector<std::uint32_t> values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, false, window, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length comes in bytes: 16 bytes make the four values of a frame.
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window) {
    const Owned<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Needs four values. QMargins takes left, top, right, bottom, so the middle two swap: {1, 2, 20,
// 3} becomes left 1, top 20, right 2, bottom 3.
QMargins marginsOf(const std::vector<std::uint32_t>& extents) {
    return {int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3])};
}

// The window manager keeps a window's frame in _NET_FRAME_EXTENTS (left, right,
// top, bottom) once it frames it; before that it is asked for them and gets a
// moment to answer.
QMargins askWindowManager(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    std::vector<std::uint32_t> answer = values(connection, window, extents, XCB_ATOM_CARDINAL);
    if (answer.size() == 4)
        return marginsOf(answer);
    const xcb_window_t root = rootOf(connection, window);
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported =
        values(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (root == XCB_WINDOW_NONE || std::find(supported.begin(), supported.end(), request) == supported.end())
        return {};
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // The event goes to the root window, where the window manager listens with these masks; the
    // window it asks about is named inside the message.
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // Requests of xcb are queued; without the flush this one would sit through the first sleep.
    xcb_flush(connection);
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        answer = values(connection, window, extents, XCB_ATOM_CARDINAL);
        if (answer.size() == 4)
            return marginsOf(answer);
    }
    return {};
}

} // namespace

QMargins frameExtents(QWidget& window) {
    // The off-screen platform offers an X11 interface too, without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return {};
    // winId creates the native window if there is none yet, so a window not shown so far can be
    // asked about.
    const QMargins device = askWindowManager(x11->connection(), xcb_window_t(window.winId()));
    const qreal ratio = window.devicePixelRatioF();
    // X11 answers in device pixels while Qt places windows in its own: a title bar of 30 at ratio
    // 1.5 becomes 20.
    return {qRound(device.left() / ratio), qRound(device.top() / ratio), qRound(device.right() / ratio),
            qRound(device.bottom() / ratio)};
}

} // namespace kit
