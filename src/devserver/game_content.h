#pragma once

#include "engine/json/json.h"

#include <filesystem>
#include <map>

namespace Velkaro::DevServer {

/// What the server knows of one game; see docs/content/game_data.md.
struct GameContent {
    /// From the game's content folder. A file that does not parse throws; one that is missing counts as empty.
    static GameContent Load(const std::filesystem::path& gameFolder);

    /// The bundle's dictionaries, by name.
    Json gameData = Json::MakeObject();
    /// "type" and "value", by name.
    Json variables = Json::MakeObject();
    /// The "player" and "dynamicData" that an account starts with.
    Json newPlayer = Json::MakeObject();
    /// The bytes of each file on the static host, by path. Held in memory, so that no request names a file on disk.
    std::map<std::string, std::string> staticFiles;
};

} // namespace Velkaro::DevServer
