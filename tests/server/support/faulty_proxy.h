#pragma once

#include "tests/engine/support/http_peer.h"

#include <mutex>
#include <random>

namespace Velkaro::Testing {

/// Stands between a client and a server, and spoils one reply to a call in five after the server has acted on it: the
/// reply is lost, cut, garbled, or replaced by an error page. Downloads pass untouched.
class FaultyProxy {
public:
    explicit FaultyProxy(unsigned seed);

    /// Passes everything on to this server from now on, and gives the address that the client is to use instead.
    std::string Route(const std::string& serverUrl);
    void SetFaulty(bool faulty);
    /// How many replies were spoiled so far.
    int Faults() const;

private:
    HttpPeer::Reply Relay(const HttpPeer::Request& request);

    mutable std::mutex _mutex;
    std::mt19937 _chance;
    std::string _server;
    bool _faulty = true;
    int _faults = 0;
    HttpPeer _peer;
};

} // namespace Velkaro::Testing
