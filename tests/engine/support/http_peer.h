#pragma once

#include "engine/http/url.h"

#include <functional>
#include <memory>

namespace Velkaro::Testing {

/// A web server on a free loopback port that answers as the test has scripted, and records what it was asked.
class HttpPeer {
public:
    struct Request {
        std::string method;
        /// Decoded, without the query.
        std::string path;
        std::string query;
        std::string body;
        FormFields headers;

        /// The body read as a form.
        FormFields Form() const { return DecodeForm(body); }
        /// Empty when the form has no such field.
        std::string Field(std::string_view name) const;
    };

    struct Reply {
        std::string body;
        int status = 200;
        /// Closes the connection halfway through the body, which the client sees as a network error.
        bool dropped = false;
        /// Keeps the client waiting until `Release`.
        bool held = false;
        /// Real time.
        float delaySeconds = 0;
    };

    HttpPeer();
    ~HttpPeer();

    /// "http://127.0.0.1:<port>" and the path.
    std::string Url(std::string_view path = "/") const;
    /// An address at which every connection is refused.
    static std::string RefusingUrl(std::string_view path = "/");

    // A request gets the next queued reply, or else its path's, or else the handler's, or else a 404.
    void Enqueue(Reply reply);
    void Serve(const std::string& path, Reply reply);
    /// Runs on one of the peer's threads.
    void SetHandler(std::function<Reply(const Request&)> handler);
    /// Lets go of the replies that are held now.
    void Release();

    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Velkaro::Testing
