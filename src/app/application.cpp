/*
 * Brings up one launch of a game in two stages. The constructor settles the options, registers the
 * types and builds the runtime; `Start` then mounts the overlays, opens the game if one is named,
 * and loads a scene. Opening a game points the server settings at an address before the project is
 * opened.
 */
#include "app/application.h"

#include "app/debug/game_editor_register.h"
#include "app/types.h"
#include "city/types.h"
#include "devserver/server.h"
#include "devserver/types.h"
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/types.h"
#include "engine/window/screen.h"
#include "kernel/settings/core_server_settings.h"
#include "kernel/types.h"
#include "model/types.h"
#include "modules/types.h"
#include "platform/types.h"
#include "presentation/types.h"
#include "rules/types.h"
#include "server/types.h"
#include "services/types.h"
#include "survival/types.h"
#include "systems/types.h"
#include "template_game/types.h"

#include <ranges>

namespace Velkaro::App {

void RegisterAllTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    Platform::RegisterPlatformTypes(types);
    Core::RegisterKernelTypes(types);
    Core::RegisterRulesTypes(types);
    Core::RegisterModelTypes(types);
    Core::RegisterServerTypes(types);
    Core::RegisterSystemsTypes(types);
    Core::RegisterPresentationTypes(types);
    Core::RegisterServicesTypes(types);
    Prototype::RegisterModulesTypes(types);
    Kelm::RegisterCityTypes(types);
    Drovane::RegisterSurvivalTypes(types);
    TemplateGame::RegisterTemplateGameTypes(types);
    DevServer::RegisterDevServerTypes(types);
    RegisterAppTypes(types);
}

Application::Application(Options options, std::shared_ptr<Clock> clock) : _options(std::move(options)) {
    // A launch that names only a scene keeps the game empty, so `Start` opens no project and
    // starts no server.
    if (_options.game.empty() && _options.scene.empty())
        _options.game = "city";
    if (_options.development)
        Log::SetConsoleLevel(LogLevel::Message);
    // Content names these classes, so they are registered before `Start` can load any.
    RegisterAllTypes(TypeRegistry::Global());

    // With the data folder "data" and the game "city" this is data/city.
    RuntimeOptions runtime{.dataFolder = _options.dataFolder / _options.game,
                           .clock = std::move(clock),
                           .seed = _options.seed,
                           .development = _options.development};
    if (!_options.game.empty())
        runtime.contentFolders.insert(runtime.contentFolders.begin(), _options.game);
    // Must come before the move below, which empties `runtime`. A folder that already exists is
    // left as it is.
    std::filesystem::create_directories(runtime.dataFolder);
    _runtime = std::make_unique<Runtime>(std::move(runtime));
    if (_options.size)
        Screen::SetSize(*_options.size);
}

// Quits while both members are still alive. Afterwards `_runtime` is destroyed before `_server`,
// which is declared ahead of it, so the server outlives its client.
Application::~Application() {
    _runtime->Quit();
}

void Application::Start() {
    MountOverlays();
    if (!_options.game.empty())
        OpenGame();
    // An empty scene implies a game here, because the constructor fills in a default when both are
    // missing.
    if (_options.scene.empty())
        Scenes::Load(0);
    else
        Scenes::Load(_options.scene);
}

void Application::MountOverlays() {
    // The last one mounted wins, so the first overlay goes last.
    for (const std::filesystem::path& overlay : _options.overlays | std::views::reverse) {
        // A path that does not exist fails this test too.
        if (!std::filesystem::is_directory(overlay))
            throw Error("The overlay {} is no folder", overlay.string());
        for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(overlay)) {
            if (!entry.is_regular_file())
                continue;
            Assets::Mount(entry.path().lexically_relative(overlay).generic_string(), Files::Read(entry.path()));
        }
    }
}

void Application::OpenGame() {
    const std::string project = _options.game + "/project";
    // Checked first, so that an unknown game fails before a server is started for it.
    if (!Assets::Locate(project, ".yaml"))
        throw Error("The game \"{}\" is not in {}", _options.game, _runtime->Options().contentRoot.string());
    ConnectToServer();
    _runtime->OpenProject(project);
    // The developer overlay of every game offers the debug pages.
    SceneObject::Create("DebugPages").AddComponent<GameEditorRegister>();
}

void Application::ConnectToServer() {
    const auto settings = Assets::Load<Core::CoreServerSettings>(Core::CoreServerSettings::AssetPath);
    if (!_options.server.empty()) {
        // The address is stored with a closing slash: "host" becomes "host/", and "host/" stays.
        settings->UseServer(_options.server.ends_with('/') ? _options.server : _options.server + "/");
        return;
    }
    const RuntimeOptions& runtime = _runtime->Options();
    // The server shares the runtime's clock, so both go by the same time. Its store lies in
    // server/city under the data folder, apart from the runtime's own city folder.
    _server = std::make_unique<DevServer::Server>(
        DevServer::GameContent::Load(runtime.contentRoot / _options.game), *settings,
        DevServer::ServerOptions{.storeFolder = _options.dataFolder / "server" / _options.game,
                                 .clock = runtime.clock});
    settings->UseServer(_server->Url());
}

} // namespace Velkaro::App
