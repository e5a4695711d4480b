/*
 * Runs a real HTTP server on its own threads and answers from a script that the test may change at
 * any moment. A request is turned into a plain record, noted, matched with a reply and then
 * perhaps held, delayed or cut short before it goes out. The script, the record of requests and
 * the flags are shared between the test and the server under one mutex, and one condition variable
 * wakes the waiting replies.
 */
#include "tests/engine/support/http_peer.h"

#include "engine/core/error.h"

#include <condition_variable>
#include <deque>
#include <httplib.h>
#include <thread>

namespace Velkaro::Testing {

struct HttpPeer::State {
    Reply ReplyTo(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        if (!queue.empty()) {
            Reply reply = std::move(queue.front());
            queue.pop_front();
            return reply;
        }
        if (const auto found = byPath.find(request.path); found != byPath.end())
            return found->second;
        // The handler is copied and called without the lock, so it may itself call the peer, to
        // enqueue a reply for example, without a deadlock.
        const auto answer = handler;
        lock.unlock();
        return answer ? answer(request) : Reply{.status = 404};
    }

    void Answer(const Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Counted before the reply is chosen, so a `Release` during a slow handler is not missed.
        // A request that arrives at count 2 goes once the count is 3, while one that arrives at 3
        // waits for 4.
        const int releasesAtArrival = releases;
        lock.unlock();
        const Reply reply = ReplyTo(request);

        lock.lock();
        changed.wait(lock, [&] { return stopping || !reply.held || releases != releasesAtArrival; });
        // The delay starts after any hold has ended, and only the peer's destruction cuts it
        // short.
        if (reply.delaySeconds > 0)
            changed.wait_for(lock, std::chrono::duration<float>(reply.delaySeconds), [&] { return stopping; });

        response.status = reply.status;
        response.set_header("Connection", "close");
        if (!reply.dropped)
            return response.set_content(reply.body, "application/octet-stream");
        // Promises one byte more than the body and stops halfway: a body of 10 bytes is announced
        // as 11 and 5 are sent. The extra byte makes even an empty body end too early.
        response.set_content_provider(reply.body.size() + 1, "application/octet-stream",
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Reply> queue;
    std::map<std::string, Reply> byPath;
    std::function<Reply(const Request&)> handler;
    std::vector<Request> requests;
    int releases = 0;
    bool stopping = false;

    httplib::Server server;
    int port = 0;
    std::thread listener;
};

namespace {

HttpPeer::Request Record(const httplib::Request& source, std::string body) {
    // The text after the first question mark, still encoded: "/a?x=1" gives "x=1".
    const std::size_t query = source.target.find('?');
    return {source.method, source.path, query == std::string::npos ? "" : source.target.substr(query + 1),
            std::move(body), FormFields(source.headers.begin(), source.headers.end())};
}

} // namespace

std::string HttpPeer::Request::Field(std::string_view name) const {
    // The first field of that name wins when the form repeats it.
    for (const auto& [field, value] : Form())
        if (field == name)
            return value;
    return {};
}

HttpPeer::HttpPeer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.Answer(Record(request, {}), response);
    });
    // Reading the body here gets round the library's limit on the size of a form.
    state.server.Post(".*", [&state](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        std::string body;
        // The comma expression appends the piece and then yields true, which tells the library to
        // go on reading.
        read([&](const char* data, std::size_t size) { return body.append(data, size), true; });
        state.Answer(Record(request, std::move(body)), response);
    });

    // Binding comes before the thread starts, so the port is known when the constructor returns,
    // and a failure throws while there is no thread to join.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0)
        throw Error("There is no free loopback port");
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    // A server that is not running yet would miss the request to stop.
    while (!state.server.is_running())
        std::this_thread::yield();
}

HttpPeer::~HttpPeer() {
    {
        const std::lock_guard lock(_state->mutex);
        // Set under the lock, so that a reply about to wait cannot miss it. Waiting replies must
        // be woken before the join, as the listener does not end while one of its requests is
        // still being answered.
        _state->stopping = true;
    }
    _state->changed.notify_all();
    _state->server.stop();
    _state->listener.join();
}

std::string HttpPeer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", _state->port, path);
}

std::string HttpPeer::RefusingUrl(std::string_view path) {
    return fmt::format("http://127.0.0.1:1{}", path);
}

void HttpPeer::Enqueue(Reply reply) {
    const std::lock_guard lock(_state->mutex);
    _state->queue.push_back(std::move(reply));
}

void HttpPeer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(_state->mutex);
    _state->byPath[path] = std::move(reply);
}

void HttpPeer::SetHandler(std::function<Reply(const Request&)> handler) {
    const std::lock_guard lock(_state->mutex);
    _state->handler = std::move(handler);
}

void HttpPeer::Release() {
    const std::lock_guard lock(_state->mutex);
    ++_state->releases;
    _state->changed.notify_all();
}

std::vector<HttpPeer::Request> HttpPeer::Requests() const {
    const std::lock_guard lock(_state->mutex);
    // A copy made under the lock, so the test can read it while more requests arrive.
    return _state->requests;
}

} // namespace Velkaro::Testing
