/*
 * Reads the command line, sets up the application, window and audio, and runs the window until it
 * returns. An exception on the way ends in a message and a failure code.
 */
#include "app/application.h"
#include "engine/audio/audio.h"
#include "engine/window/window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <random>

using namespace Velkaro;

int main(int argc, char** argv) {
    App::Options options{.seed = std::random_device()()};
    CLI::App commandLine("Plays a Velkaro game. The mouse is a finger, the wheel a pinch, Escape the back key.");
    App::AddOptions(commandLine, options);
    // Returns from main by itself on a bad option or on --help, before anything is created.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (options.dataFolder.empty())
            options.dataFolder = App::UserDataFolder();
        // Created before the window, and so destroyed after it.
        App::Application application(options);
        Window window("Velkaro", options.size);
        Audio::OpenDevice();
        application.Start();
        window.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "velkaro: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
