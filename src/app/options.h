#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <vector>

namespace CLI {
class App;
}

namespace Velkaro::App {

/// What the command line says.
struct Options {
    /// A folder of the content. With a `scene` and no game, only the shared content is there.
    std::string game;
    /// Shown in place of the game's first scene.
    std::string scene;
    /// Each game keeps its files in a folder of its own below this.
    std::filesystem::path dataFolder;
    /// The game server's address; empty for the embedded one.
    std::string server;
    std::optional<Vec2Int> size;
    bool development = false;
    std::uint64_t seed = 0;
    /// Folders laid out like the content folder, whose files stand in for the content's own, the first before the
    /// others. The driver's way to content that no game ships, such as a broken script.
    std::vector<std::filesystem::path> overlays;
};

/// The options that every program which runs the game takes.
void AddOptions(CLI::App& commandLine, Options& options);

/// "velkaro" in the user's XDG data folder.
std::filesystem::path UserDataFolder();

} // namespace Velkaro::App
