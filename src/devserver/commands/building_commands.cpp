/*
 * Runs the client's building operations on the server, with the same rules class the client uses.
 * Each command builds a `CallerBuildings`, which loads the player's buildings and stocks into the
 * rules, then calls one operation, passes its result to `Require`, and ends with `Keep`, which
 * writes the outcome back and replies. Producing and collecting check the building in `Produce`
 * instead. Until `Keep` the player's state is only read, so a refusal on the way leaves it as it
 * was.
 */
#include "devserver/commands/commands.h"
#include "engine/reflect/codec.h"
#include "model/game_dynamic_model.h"
#include "rules/buildings/building_models.h"
#include "rules/buildings/buildings_controller.h"
#include "rules/error_codes.h"

namespace Velkaro::DevServer {
namespace {

using Core::BuildingDynamicModel;
using Core::BuildingsController;
using Core::BuildingStaticModel;

/// The caller's buildings and resources under the same rules that the client ran, written back when the operation
/// has gone through.
class CallerBuildings {
public:
    // Keeps references to the request and its player, so it must not outlive the command. The
    // rules start empty and get templates, records, stocks and the time in turn, so that time is
    // set on a complete state.
    explicit CallerBuildings(Request& request) : _request(request), _player(request.Caller()) {
        std::vector<BuildingsController::Template> templates;
        if (const Json& definitions = request.game.content.gameData["buildings"]; definitions.IsObject())
            for (const auto& [id, source] : definitions.Members())
                templates.push_back(std::make_shared<BuildingStaticModel>(FromJson<BuildingStaticModel>(source)));
        rules.SetTemplates(templates);

        // Read as const, so that looking does not add an entry. A player without buildings simply
        // gives no records.
        if (const Json& records = std::as_const(_player.DynamicData())["buildings"]; records.IsObject())
            for (const auto& [id, source] : records.Members())
                _records.push_back(std::make_shared<BuildingDynamicModel>(FromJson<BuildingDynamicModel>(source)));
        // The rules get the same shared objects that `_records` holds, so changes they make to a
        // record are seen in `Keep` without copying back.
        rules.SetData(_records);

        Core::ResourcesWarehouse::Definitions definitions;
        for (const auto& [id, resource] : request.game.resources)
            definitions.push_back(std::make_shared<Core::ResourceStaticModel>(resource));
        // The warehouse has to know the resources before the loop below can put in what the player
        // holds of each.
        rules.resources->InitWithArray(definitions);
        for (const auto& [id, resource] : request.game.resources)
            rules.resources->Set(id, _player.Resource(id));
        rules.UpdateTime(OperationTime());
    }

    /// Refuses what the rules refused, with their code.
    void Require(bool applied) const {
        // The throw leaves the command before its `Keep`, so nothing of a refused operation is
        // written.
        if (!applied)
            throw Refusal(rules.lastOperation.errorCode);
    }

    /// Keeps the outcome, grants the operation's experience when `withExperience`, and replies with it.
    void Keep(bool withExperience = false) {
        // The map is built anew and not patched: a loaded record goes in only if the rules still
        // hold that same object under its id, so one that they removed disappears from the
        // player's data too.
        Json buildings = Json::MakeObject();
        for (const auto& record : _records)
            if (rules.GetData(record->id) == record)
                buildings[record->id] = ToJson(*record);
        // A building created by this operation is not in `_records`, which was filled beforehand,
        // so it is fetched by the id that the operation left. For an operation on an older
        // building the id is already in the map.
        if (const auto created = rules.GetData(rules.lastOperation.buildingDataId);
            created && !buildings.Contains(created->id))
            buildings[created->id] = ToJson(*created);
        _player.DynamicData()["buildings"] = std::move(buildings);

        // Writes only amounts that changed, so an untouched resource leaves the account as it is.
        for (const auto& [id, resource] : _request.game.resources)
            if (rules.resources->Get(id) != _player.Resource(id))
                _player.Account()["resources"][id] = rules.resources->Get(id);
        if (withExperience && rules.lastOperation.xp != 0) {
            Json& xp = _player.DynamicData()["characters"][Core::GameDynamicRecords::MainPlayerId]["xp"];
            // Missing experience counts as 0: with 40 stored and 25 earned, 65 is kept.
            xp = (xp.IsNull() ? 0 : xp.AsInt()) + rules.lastOperation.xp;
        }
        // The replies come after all the writes, so that they carry the new state.
        _request.ReplyWithPlayer();
        _request.ReplyWithDynamicData();
    }

    std::string Id() const { return _request.parameters.Text("Id"); }
    /// The level that the building is at now.
    int Level() const {
        // An unknown id is refused here, before a level-up command reaches the rules.
        const auto record = rules.GetData(Id());
        if (!record)
            throw Refusal(Core::ErrorCodes::BuildingsInvalidInstanceId);
        return record->level;
    }

    BuildingsController rules;

private:
    /// The client's clock, within what the server's own allows: an operation may not claim time that has not yet
    /// passed, nor reach back further than a call can have been on its way, which would shorten its constructions.
    int OperationTime() const {
        if (!_request.parameters.Has("Time"))
            return _request.now;
        // With the server at 1000, a client time of 1100 becomes 1000, 950 stays 950, and 700
        // becomes 880.
        return std::clamp(_request.parameters.Int("Time"), _request.now - MostSecondsOnTheWay, _request.now);
    }

    static constexpr int MostSecondsOnTheWay = 120;

    Request& _request;
    PlayerState& _player;
    // The buildings as loaded; `Keep` compares them with what the rules hold afterwards.
    std::vector<BuildingsController::Data> _records;
};

void Create(Request& request) {
    CallerBuildings buildings(request);
    buildings.Require(buildings.rules.Create(buildings.Id(), request.parameters.Text("templateId")));
    // Experience is left out here. The commands that finish a building or build at once pass true.
    buildings.Keep();
}

void CreateMainBuilding(Request& request) {
    CallerBuildings buildings(request);
    const std::string& id = buildings.rules.main_building_id;
    // The main building uses its template id as its own id too, so the client sends neither.
    buildings.Require(buildings.rules.Create(id, id));
    buildings.Keep();
}

void CreateInstantly(Request& request) {
    CallerBuildings buildings(request);
    buildings.Require(buildings.rules.CreateInstantly(buildings.Id(), request.parameters.Text("templateId")));
    buildings.Keep(true);
}

void LevelUp(Request& request) {
    CallerBuildings buildings(request);
    // The target is worked out from the stored level and not taken from the client: a building at
    // level 3 asks for 4.
    buildings.Require(buildings.rules.Build(buildings.Id(), buildings.Level() + 1));
    buildings.Keep();
}

void LevelUpInstantly(Request& request) {
    CallerBuildings buildings(request);
    buildings.Require(buildings.rules.BuildInstantly(buildings.Id(), buildings.Level() + 1));
    buildings.Keep(true);
}

/// The refund fills the stock up to its capacity, as the client's does, and never takes away what is above it.
void CancelLevelUp(Request& request) {
    CallerBuildings buildings(request);
    BuildingsController& rules = buildings.rules;
    OrderedMap<std::string, int> held;
    // The stock has to be noted before the cancel, because the refund below is counted from it and
    // replaces whatever the cancel left in the warehouse.
    for (const auto& [id, resource] : request.game.resources)
        held[id] = rules.resources->Get(id);
    buildings.Require(rules.CancelBuild(buildings.Id()));

    const auto& refunded = rules.lastOperation;
    // The two lists run in parallel, and the loop stops at the end of the shorter one.
    for (std::size_t i = 0; i < refunded.resources.size() && i < refunded.amounts.size(); ++i) {
        const std::string& resource = refunded.resources[i];
        const Core::ResourceStaticModel* definition = FindValue(request.game.resources, resource);
        if (!definition || refunded.amounts[i] == 0)
            continue;
        // Taken after the cancel, and never lower than the resource's own minimum.
        const int capacity = std::max(rules.CalculateMaxCapacity(resource), definition->min_warehouse_capacity);
        const int before = held[resource];
        // With a capacity of 100, a stock of 80 and a refund of 50, only 20 fit and the stock
        // becomes 100. A stock of 120 has no room: the inner `max` turns -20 into 0 and it stays
        // at 120.
        rules.resources->Set(resource, before + std::min(refunded.amounts[i], std::max(capacity - before, 0)));
    }
    buildings.Keep();
}

void FinishLevelUp(Request& request) {
    CallerBuildings buildings(request);
    buildings.Require(buildings.rules.FinishBuild(buildings.Id()));
    // The finished level brings its experience now, since the command that started it granted
    // none.
    buildings.Keep(true);
}

void FinishLevelUpInstantly(Request& request) {
    CallerBuildings buildings(request);
    buildings.Require(buildings.rules.FinishBuildInstantly(buildings.Id()));
    buildings.Keep(true);
}

void Boost(Request& request) {
    CallerBuildings buildings(request);
    buildings.Require(buildings.rules.BoostProduction(buildings.Id()));
    buildings.Keep();
}

/// Accrues what the building has made so far, as the client does before it collects.
void Produce(CallerBuildings& buildings) {
    const std::string id = buildings.Id();
    const auto record = buildings.rules.GetData(id);
    // A missing record and a record whose template is gone both end as null, and are refused with
    // the same code.
    const auto definition = record ? buildings.rules.GetTemplate(record->templateId) : nullptr;
    if (!definition)
        throw Refusal(Core::ErrorCodes::BuildingsInvalidInstanceId);
    // The template decides which of the two ways of producing applies.
    if (definition->produce_when_full)
        buildings.rules.ProduceResources(id);
    else
        buildings.rules.ProduceCombinedResources(id);
}

// Apart from `Produce`, so that `Collect` can accrue and collect on one `CallerBuildings` and
// write once.
void ProduceCommand(Request& request) {
    CallerBuildings buildings(request);
    Produce(buildings);
    buildings.Keep();
}

void Collect(Request& request) {
    CallerBuildings buildings(request);
    // Has to run first, so that what was made since the last accrual is there to be collected.
    Produce(buildings);
    buildings.rules.CollectResources(buildings.Id());
    buildings.Keep();
}

} // namespace

// All of these need a session, because `CallerBuildings` works on the request's caller.
void AddBuildingCommands(Commands& commands) {
    commands.Add("BuildingService/Create", &Create);
    commands.Add("BuildingService/CreateMainBuilding", &CreateMainBuilding);
    commands.Add("BuildingService/CreateInstantly", &CreateInstantly);
    commands.Add("BuildingService/LevelUp", &LevelUp);
    commands.Add("BuildingService/LevelUpInstantly", &LevelUpInstantly);
    commands.Add("BuildingService/CancelLevelUp", &CancelLevelUp);
    commands.Add("BuildingService/FinishLevelUp", &FinishLevelUp);
    commands.Add("BuildingService/FinishLevelUpInstantly", &FinishLevelUpInstantly);
    commands.Add("BuildingService/Boost", &Boost);
    commands.Add("BuildingService/Produce", &ProduceCommand);
    commands.Add("BuildingService/Collect", &Collect);
}

} // namespace Velkaro::DevServer
