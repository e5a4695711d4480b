/*
 * Relays each request to the real server and sometimes spoils the reply to a POST, so the server
 * has done its work while the client may not learn of it. The seed fixes the sequence of random
 * choices, and one mutex guards them together with the address, the switch and the count.
 */
#include "tests/server/support/faulty_proxy.h"

#include <httplib.h>

namespace Velkaro::Testing {

FaultyProxy::FaultyProxy(unsigned seed) : _chance(seed) {
    _peer.SetHandler([this](const HttpPeer::Request& request) { return Relay(request); });
}

std::string FaultyProxy::Route(const std::string& serverUrl) {
    const std::scoped_lock lock(_mutex);
    // Drops the last character, taken to be the closing slash, since request paths bring their
    // own.
    _server = serverUrl.substr(0, serverUrl.size() - 1);
    return _peer.Url();
}

void FaultyProxy::SetFaulty(bool faulty) {
    const std::scoped_lock lock(_mutex);
    _faulty = faulty;
}

int FaultyProxy::Faults() const {
    const std::scoped_lock lock(_mutex);
    return _faults;
}

HttpPeer::Reply FaultyProxy::Relay(const HttpPeer::Request& request) {
    std::string server;
    {
        // The lock covers only the copy, so a slow server does not hold up other requests.
        const std::scoped_lock lock(_mutex);
        server = _server;
    }
    httplib::Client client(server);
    // The path goes on as it came, without being encoded again.
    client.set_url_encode(false);
    const httplib::Result result = request.method == "POST"
                                       ? client.Post(request.path, request.body, "application/x-www-form-urlencoded")
                                       : client.Get(request.path);
    if (!result)
        return {.body = "unreached", .dropped = true};
    HttpPeer::Reply reply{.body = result->body, .status = result->status};
    if (request.method != "POST")
        return reply;

    const std::scoped_lock lock(_mutex);
    if (!_faulty || std::uniform_int_distribution(0, 4)(_chance) != 0)
        return reply;
    ++_faults;
    std::string& body = reply.body;
    int fault = std::uniform_int_distribution(0, 5)(_chance);
    // An empty body has nothing to cut or garble, and `body.size() - 1` would wrap round, so the
    // reply is dropped instead.
    if (body.empty() && (fault == 1 || fault == 2))
        fault = 0;
    switch (fault) {
    case 0: reply.dropped = true; break;
    // The new length is at most one less than the old, so at least one byte is lost.
    case 1: body.resize(std::uniform_int_distribution<std::size_t>(0, body.size() - 1)(_chance)); break;
    case 2:
        // A body of 100 bytes gets 1 + 6 = 7 random bytes, which may hit the same place twice.
        for (std::size_t flips = 1 + body.size() / 16; flips > 0; --flips)
            body[std::uniform_int_distribution<std::size_t>(0, body.size() - 1)(_chance)] =
                static_cast<char>(std::uniform_int_distribution(0, 255)(_chance));
        break;
    case 3: reply = {.body = "<html><body><h1>502 Bad Gateway</h1></body></html>", .status = 502}; break;
    case 4: reply = {.body = "Internal Server Error", .status = 500}; break;
    default:
        // Readable, so it stays a reply whatever its status says.
        reply.status = 500;
    }
    return reply;
}

} // namespace Velkaro::Testing
