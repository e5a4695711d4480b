#pragma once

#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/zones_fwd.h"
#include "devserver/server.h"
#include "engine/core/math.h"
#include "modules/fwd.h"
#include "tests/engine/support/test_engine.h"
#include "tests/kernel/support/kernel_engine.h"

#include <map>
#include <optional>

namespace Velkaro::Kelm {

struct KelmSavePersistentModel;

} // namespace Velkaro::Kelm

namespace Velkaro::Testing {

struct CitySetup {
    /// JSON that is laid over tests/city/support/small_city.json, object by object; null removes an entry:
    /// `R"({"zones": {"MARKET": {"pricePerTier": [0]}}, "regions": {"R2": null}})"`.
    std::string gameData = "{}";
    /// The map's scene as YAML; tests/city/support/small_map.yaml unless given.
    std::string map;
    /// Further content by file, which hides the game's own: `{{"city/ds_queues.csv", "..."}}`.
    std::map<std::string, std::string> files;
    /// Runs at each launch, before the first scene. What it binds replaces the project's own.
    std::function<void(Container&)> bind;
};

/// The real game from its splash screen on, with a local server, but on a small map, with small game data and without
/// tutorials. Once constructed it is running: `CityEngine city({.gameData = R"(...)"});`.
/// The screens are always there, as rewards fly through them; `TestFinger` taps them.
class CityEngine : public TestEngine {
public:
    explicit CityEngine(CitySetup citySetup = {});

    /// From the city scene's container.
    template <class T>
    T& Resolve() {
        return CityContainer().Resolve<T>();
    }
    RecordingAnalytics& Analytics() { return Resolve<RecordingAnalytics>(); }
    RecordingSounds& Sounds() { return Resolve<RecordingSounds>(); }

    Prototype::IResourceController& Resource(Kelm::eResource resource);
    double Amount(Kelm::eResource resource);
    /// Null for an empty cell.
    Kelm::KelmZoneController* ZoneAt(Vec2Int cell);
    /// Pays and starts the build, as the player would. Throws when the rules refuse.
    Kelm::KelmZoneController& Place(const std::string& templateId, Vec2Int cell);
    /// The same, and ends the build without any time passing for the rest of the city.
    Kelm::KelmZoneController& Build(const std::string& templateId, Vec2Int cell);
    /// Ticks the turn clock alone.
    void PassTurns(int turns = 1);

    /// What a save would hold now.
    std::shared_ptr<Kelm::KelmSavePersistentModel> Snapshot();
    /// Quits, which saves, and after that long starts again and runs up to `RunToGame`.
    void Relaunch(double secondsAway = 0);
    /// The same, but no frame has run yet.
    void RelaunchToSplash(double secondsAway = 0);
    /// Ends without a save, as a crash does, and starts again. No frame has run yet.
    void KillToSplash(double secondsAway = 0);
    /// Runs until the city is resumed, or a start-up menu waits for the player.
    void RunToFirstMenu();
    /// Runs until the city is resumed and the splash screen has gone, closing the start-up menus on the way.
    void RunToGame();
    bool IsRunning();

    /// A change holds from the next launch.
    CitySetup setup;

private:
    Container& CityContainer();
    void Launch();

    std::optional<DevServer::Server> _server;
};

} // namespace Velkaro::Testing
