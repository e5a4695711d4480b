/*
 * Turns the command line into options, plays the script line by line and reports the first failure
 * with the place where it happened. `Play` writes that place into a string owned by `main`, so it
 * is still there when the exception is caught. Scratch data is removed at the end of `main`, or by
 * a quick-exit handler when a command ends the process early.
 */
#include "commands.h"
#include "engine/core/error.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

using namespace Velkaro;

namespace {

/// Where a run without `--data-dir` keeps its data. It goes with the run, also with one that ends by `kill`.
std::filesystem::path scratchFolder;

void RemoveScratchFolder() {
    // The overload with an error code keeps a failed removal from throwing, which would end the
    // process inside the exit handler.
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder, ignored);
}

std::filesystem::path MakeScratchFolder() {
    // `mkdtemp` replaces the six X in place, so the string must be writable and holds the real
    // name afterwards.
    std::string path = std::filesystem::temp_directory_path() / "velkaro-drive-XXXXXX";
    if (!mkdtemp(path.data()))
        throw Error("cannot make a folder like {}", path);
    scratchFolder = path;
    std::at_quick_exit(RemoveScratchFolder);
    return path;
}

/// Keeps `place` at where a failure would have happened.
void Play(std::istream& script, const App::Options& options, double clockOffset, std::string& place) {
    const std::string file = place;
    place = file + ": at the start";
    Drive::Player player(options, clockOffset);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // For example, a third line `tap Start` in `a.txt` gives `a.txt:3: tap Start`.
        place = fmt::format("{}:{}: {}", file, number, line);
        Drive::RunCommand(player, Drive::ScriptLine(line));
    }
    // Quitting here, not in the destructor, lets an exception logged while closing fail the run.
    place = file + ": at the quit";
    player.Quit();
}

} // namespace

int main(int argc, char** argv) {
    App::Options options{.seed = 1};
    std::string script;
    double clockOffset = 0;
    CLI::App commandLine("Plays a Velkaro game from a script, without a window; see docs/driver.md.");
    commandLine.add_option("SCRIPT", script, "A file of commands, or - for standard input")->required();
    App::AddOptions(commandLine, options);
    commandLine.add_option("--seed", options.seed, "Where all chance starts from")->type_name("N");
    commandLine.add_option("--clock-offset", clockOffset, "Sets the device and the embedded server ahead")
        ->type_name("SECONDS");
    commandLine
        .add_option("--overlay", options.overlays,
                    "A folder laid out like the content folder, whose files stand "
                    "in for its own; relative to the script's folder")
        ->type_name("DIR");
    CLI11_PARSE(commandLine, argc, argv);
    // With the script `tests/a.txt`, the overlay `mod` becomes `tests/mod`; with standard input it
    // stays relative to the working folder.
    for (std::filesystem::path& overlay : options.overlays)
        if (overlay.is_relative() && script != "-")
            overlay = std::filesystem::path(script).parent_path() / overlay;

    // A script must never play on the user's own save by accident.
    const bool onScratch = options.dataFolder.empty();
    std::string place = script;
    int status = EXIT_SUCCESS;
    try {
        if (onScratch)
            options.dataFolder = MakeScratchFolder();
        std::ifstream file(script);
        if (script != "-" && !file)
            throw Error("cannot be read");
        Play(script == "-" ? std::cin : file, options, clockOffset, place);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", place, error.what());
        status = EXIT_FAILURE;
    }

    if (onScratch)
        RemoveScratchFolder();
    return status;
}
