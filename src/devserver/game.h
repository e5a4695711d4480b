#pragma once

#include "devserver/game_content.h"
#include "engine/core/ordered_map.h"
#include "kernel/settings/core_server_settings.h"
#include "rules/resources/resource_static_model.h"

namespace Velkaro::DevServer {

/// The part of the server that never changes while it runs.
struct Game {
    static constexpr const char* BundleName = "game_data";

    Game(GameContent content, const Core::CoreServerSettings& settings);

    GameContent content;
    /// The same as the client's: keys, signing hash and entry point.
    Core::CoreServerSettings settings;
    std::string bundle;
    std::string bundleChecksum;
    OrderedMap<std::string, Core::ResourceStaticModel> resources;
};

} // namespace Velkaro::DevServer
