/*
 * Serves the game's calls and its static files over HTTP, on threads beside the caller's. The
 * constructor sets up the library's server, binds the port, starts a listener thread and returns
 * once that thread is serving or has given up; the destructor stops and joins it. A pool of worker
 * threads runs the handlers, which share one GameService, so calls into it can overlap.
 */
#include "devserver/server.h"

#include "devserver/game_service.h"
#include "engine/reflect/codec.h"
#include "engine/storage/files.h"

#include <atomic>
#include <httplib.h>
#include <thread>

namespace Velkaro::DevServer {
namespace {

constexpr std::size_t MaxRequestBytes = std::size_t{16} << 20;
constexpr std::size_t Workers = 4;

void Configure(httplib::Server& http) {
    http.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    http.set_payload_max_length(MaxRequestBytes);
    http.set_tcp_nodelay(true);
    // An idle connection would hold up the shutdown for seconds.
    http.set_keep_alive_max_count(1);
    // The default would let a second server share the port unnoticed.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
}

// The handlers outlive this call: they hold a copy of the entry point but only a reference to the
// service, which must therefore live longer than the HTTP server. A post to "/game.php/login/user"
// matches with "game" as the entry point and "login/user" as the call.
void Route(httplib::Server& http, GameService& service, const std::string& entryPoint) {
    // The body is read by hand, as the library's own reading of forms stops at 8 KB: far less than a save.
    http.Post(R"(/([^/]+)\.php/(.+))",
              [&service, entryPoint](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
                  std::string body;
                  // Returning false breaks off the read, which ends in a 400. A body of exactly 16
                  // MiB still passes.
                  const auto append = [&body](const char* bytes, std::size_t size) {
                      return body.append(bytes, size).size() <= MaxRequestBytes;
                  };
                  if (request.is_multipart_form_data() || !read(append))
                      response.status = 400;
                  else if (request.matches[1] != entryPoint)
                      response.status = 404;
                  else
                      response.set_content(service.Answer(request.matches[2], DecodeForm(body)), "text/plain");
              });
    http.Get("/static/(.+)", [&service](const httplib::Request& request, httplib::Response& response) {
        if (const std::optional<std::string> file = service.StaticFile(request.matches[1]))
            response.set_content(*file, "application/octet-stream");
        else
            response.status = 404;
    });
}

// With port 0 the system chooses, and the result is the port really taken. Binding comes before
// the listener thread starts, so a failure reaches whoever constructs the server.
int Bind(httplib::Server& http, const ServerOptions& options) {
    if (options.port == 0) {
        if (const int port = http.bind_to_any_port(options.host); port > 0)
            return port;
    } else if (http.bind_to_port(options.host, options.port)) {
        return options.port;
    }
    throw Error("The server cannot listen on {}:{}", options.host, options.port);
}

} // namespace

Core::CoreServerSettings LoadServerSettings(const std::filesystem::path& contentRoot, const std::string& game) {
    const std::string name = std::string(Core::CoreServerSettings::AssetPath) + ".yaml";
    const std::filesystem::path own = contentRoot / game / name;
    // The game's own file replaces the shared one as a whole; the two are not merged.
    const std::filesystem::path file = exists(own) ? own : contentRoot / "shared" / name;
    Json members = Json::ParseYaml(Files::Read(file), file.string());
    // It names another asset, which only an engine can load, and is of no use here.
    members.Remove("gameSettings");
    return FromJson<Core::CoreServerSettings>(members, file.string());
}

// Members are destroyed from the last to the first, so the service outlives the HTTP server whose
// handlers refer to it.
struct Server::State {
    GameService service;
    httplib::Server http;
    std::thread listener;
    std::atomic<bool> ended = false;
};

Server::Server(GameContent content, const Core::CoreServerSettings& settings, const ServerOptions& options)
    : _state(new State{{Game(std::move(content), settings), options.storeFolder, options.clock}}) {
    Configure(_state->http);
    Route(_state->http, _state->service, settings.EntryPoint());
    _url = fmt::format("http://{}:{}/", options.host, Bind(_state->http, options));

    _state->listener = std::thread([&state = *_state] {
        state.http.listen_after_bind();
        // Reached also when listening fails at once, which frees the constructor from its wait.
        state.ended = true;
    });
    // A stop that came before the listener runs would be lost.
    while (!_state->http.is_running() && !_state->ended)
        std::this_thread::yield();
}

Server::~Server() {
    // A listener that is serving returns only after a stop, so joining first would wait forever.
    _state->http.stop();
    _state->listener.join();
}

} // namespace Velkaro::DevServer
