#include "devserver/game_content.h"

#include "engine/core/error.h"
#include "engine/storage/files.h"

#include <algorithm>

namespace Velkaro::DevServer {
namespace {

namespace fs = std::filesystem;

/// Sorted, because the bundle's checksum must not depend on the file system.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

Json ReadObject(const fs::path& file) {
    if (!fs::exists(file))
        return Json::MakeObject();
    Json object = Json::Parse(Files::Read(file), file.string());
    if (!object.IsObject())
        throw ParseError("{}: expected an object", file.string());
    return object;
}

} // namespace

GameContent GameContent::Load(const fs::path& gameFolder) {
    GameContent content;
    for (const fs::path& file : FilesBelow(gameFolder / "game_data"))
        if (file.extension() == ".json")
            content.gameData[file.stem().string()] = ReadObject(file);

    const fs::path serverFolder = gameFolder / "server";
    content.variables = ReadObject(serverFolder / "variables.json");
    content.newPlayer = ReadObject(serverFolder / "new_player.json");
    for (const fs::path& file : FilesBelow(serverFolder / "static"))
        content.staticFiles[file.lexically_relative(serverFolder / "static").generic_string()] = Files::Read(file);
    return content;
}

} // namespace Velkaro::DevServer
