/*
 * Runs the game server as a program of its own: main reads the options, and Serve loads the
 * content, starts the server and blocks until a stop signal arrives. A failure in Serve surfaces
 * as an exception, which main turns into a message on stderr and exit code 1.
 */
#include "devserver/server.h"
#include "engine/core/error.h"
#include "engine/runtime/runtime.h"
#include "kernel/settings/core_server_settings.h"

#include <CLI/CLI.hpp>
#include <csignal>

using namespace Velkaro;

namespace {

void Serve(const std::filesystem::path& contentRoot, const std::string& game, const DevServer::ServerOptions& options) {
    if (!is_directory(contentRoot / game))
        throw Error("There is no game \"{}\" in {}", game, contentRoot.string());

    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask from their creator. Unblocked, either signal would by default end
    // the process at once, without running the server's destructor.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const DevServer::Server server(DevServer::GameContent::Load(contentRoot / game),
                                   DevServer::LoadServerSettings(contentRoot, game), options);
    fmt::print("Serving {} at {}\n", game, server.Url());
    // Output to a pipe is buffered, so without the flush a program waiting for the address might
    // not see it while this one sleeps.
    std::fflush(stdout);

    int received = 0;
    // Either signal ends the wait, and the server is then destroyed on leaving the scope.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    std::string game;
    std::filesystem::path contentRoot = DefaultContentRoot();
    DevServer::ServerOptions options;

    CLI::App commandLine("The local game server, on its own. Ctrl+C stops it.");
    commandLine.add_option("--game", game, "The game's folder in the content")->required();
    commandLine.add_option("--data-dir", options.storeFolder, "Where accounts and saves are kept")->required();
    commandLine.add_option("--port", options.port, "Any free one by default")->check(CLI::Range(0, 65535));
    commandLine.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    commandLine.add_option("--content", contentRoot, "The content folder");
    // Returns from main itself on --help or bad arguments.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Serve(contentRoot, game, options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velkaro-server: {}\n", error.what());
        return 1;
    }
}
