/*
 * Carries out the player's building operations locally first and then reports them to the server.
 * Each operation asks the shared BuildingsController, which applies the rules and leaves costs,
 * experience and error code in lastOperation; a refusal returns that code before anything else
 * happens. On success the user's resources and the building records follow at once, and Send
 * issues the matching server call. The reply changes no game state here: success leads to a check
 * of the local record and an analytics event, failure to an error event. Init must run first,
 * since it fills the rules with templates and records.
 */
#include "systems/buildings/building_system.h"

#include "engine/reflect/type.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/utils/random_id_generator.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "rules/error_codes.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/building_calls.h"
#include "server/clock/server_time_controller.h"
#include "systems/objects/characters.h"
#include "systems/user/user_controller.h"

namespace Velkaro::Core {

// All of these are required, and the methods use them without null checks.
void BuildingSystem::Describe(Type<BuildingSystem>& type) {
    type.Inject<&BuildingSystem::_buildingsController>();
    type.Inject<&BuildingSystem::_buildingWarehouse>();
    type.Inject<&BuildingSystem::_charactersWarehouse>();
    type.Inject<&BuildingSystem::_gameStaticModel>();
    type.Inject<&BuildingSystem::_gameDynamicModel>();
    type.Inject<&BuildingSystem::_analyticsProvider>();
    type.Inject<&BuildingSystem::_userController>();
    type.Inject<&BuildingSystem::_serverTime>();
    type.Inject<&BuildingSystem::_callFactory>();
    type.Inject<&BuildingSystem::_buildingFactory>();
}

void BuildingSystem::Init() {
    BuildingsController& rules = *_buildingsController;
    // Emptied before refilling, so a second Init leaves no records of an earlier state behind.
    rules.Clear();
    std::vector<BuildingsController::Template> templates;
    for (const std::string& id : _gameStaticModel->Buildings())
        if (auto buildingTemplate = _gameStaticModel->GetBuilding(id))
            templates.push_back(std::move(buildingTemplate));
    rules.SetTemplates(templates);
    const auto records = _gameDynamicModel->GetBuildingsArray();
    rules.SetData(records);
    buildings.clear();
    for (const auto& record : records)
        if (auto building = _buildingWarehouse->Find(record->id))
            buildings.push_back(std::move(building));
    rules.resources->InitWithArray(_gameStaticModel->GetResourcesArray());
}

void BuildingSystem::UpdateTime() {
    // The rules work on server time, not the device clock, and Send stamps each call with the time
    // the rules hold.
    _buildingsController->UpdateTime(_serverTime->GetServerTimestamp());
}

void BuildingSystem::UpdateResources() {
    // Copies the user's amounts into the rules, which keep their own set. Without this the rules
    // would judge costs by outdated amounts.
    for (const std::string& id : _gameStaticModel->Resources())
        _buildingsController->resources->Set(id, _userController->GetResourceAmount(id));
}

int BuildingSystem::GetMaxCapacity(const std::string& resourceName) const {
    const auto resource = _gameStaticModel->GetResource(resourceName);
    // The static minimum is a floor. A calculated 300 with a minimum of 500 gives 500, and a
    // calculated 800 stays 800. An unknown resource has a floor of 0.
    return std::max(_buildingsController->CalculateMaxCapacity(resourceName),
                    resource ? resource->min_warehouse_capacity : 0);
}

int BuildingSystem::GetPremiumForResource(const std::string& resourceName, int amount) const {
    return _buildingsController->resources->CalculateConversionToPremium(resourceName, amount);
}

std::string BuildingSystem::GetNewBuildingId(const std::string& templateId) const {
    const std::string& mainId = _buildingsController->main_building_id;
    // The main building uses its template id as its instance id, which is how Create later
    // recognises it. Other buildings get a fresh id, so one template can be built several times.
    return templateId == mainId ? mainId : RandomIdGenerator::GenerateNewId();
}

int BuildingSystem::CalculateBuildRemainingTime(const std::string& id, int level) {
    // The rules compute from the time they were last given, so the clock is refreshed before
    // asking.
    UpdateTime();
    return _buildingsController->CalculateBuildRemainingTime(id, level);
}

int BuildingSystem::CalculateRemainingBoostTime(const std::string& id) {
    UpdateTime();
    return _buildingsController->CalculateRemainingBoostTime(id);
}

bool BuildingSystem::UpdateBoostState(const std::string& id) {
    Update();
    return _buildingsController->UpdateBoostState(id);
}

// Call only after the rules have created the building: their record is used without a null check.
void BuildingSystem::AddBuilding(const std::string& id) {
    const auto record = _buildingsController->GetData(id);
    const auto building = _buildingFactory->Create(_gameStaticModel->GetBuilding(record->templateId), record);
    building->Init(building->GetTemplate(), record);
    // The model receives the record before the operation sends its call, because the check made on
    // the reply looks the building up there.
    _gameDynamicModel->SetBuilding(id, record);
    _buildingWarehouse->RegisterAndResolve(id, building);
    buildings.push_back(building);
}

void BuildingSystem::RemoveBuilding(const std::string& id) {
    _gameDynamicModel->RemoveBuilding(id);
    // The warehouse may not hold the building, so it is asked before unregistering.
    if (_buildingWarehouse->Find(id))
        _buildingWarehouse->Unregister(id);
    std::erase_if(buildings, [&](const auto& building) { return building->Id() == id; });
}

std::shared_ptr<BuildingDynamicModel> BuildingSystem::Record(const std::string& id) const {
    // Reads the dynamic model, not the rules; callers treat null as an unknown building.
    return _gameDynamicModel->GetBuilding(id);
}

Character* BuildingSystem::User() {
    // The character is kept once found. A failed lookup is not kept, so it is tried again on the
    // next call, for instance once the main character exists.
    if (!_user) {
        const auto main = _gameDynamicModel->GetMainCharacter();
        _user = main ? _charactersWarehouse->Find(main->id) : nullptr;
    }
    return _user.get();
}

int BuildingSystem::Create(const std::string& id, const std::string& templateId, bool spendResources) {
    Update();
    // On refusal nothing is charged, registered or sent; the caller gets the code of the rules.
    if (!_buildingsController->Create(id, templateId, spendResources))
        return _buildingsController->lastOperation.errorCode;
    // Copied because the next operation overwrites lastOperation, while the callbacks below still
    // need this one when the reply arrives.
    const BuildingOperationRecord record = _buildingsController->lastOperation;
    if (spendResources)
        ApplyResourceCosts(record);
    AddBuilding(id);

    std::shared_ptr<CallBuildingsBase> call;
    // The main building has a call of its own that is given neither id nor template; the ordinary
    // call needs both.
    if (id == _buildingsController->main_building_id) {
        call = _callFactory->Create<CallCreateMainBuilding>();
    } else {
        const auto create = _callFactory->Create<CallCreate>();
        create->SetTemplateId(templateId);
        create->SetId(id);
        call = create;
    }
    // The id argument stays empty because the ordinary call already carries its id and the main
    // building's call takes none.
    Send(
        call, {}, [this, id, templateId] { return ValidateCreate(id, templateId); },
        [this, id, record] { TrackBuildEvents("Build", record, id); }, "BUILDING_CREATE_FAILED",
        "Failed to create building of type " + templateId + " with error code ");
    // This is the local result. A later refusal by the server does not reach the caller; it only
    // produces an error event.
    return record.errorCode;
}

int BuildingSystem::CreateInstantly(const std::string& id, const std::string& templateId, bool spendResources) {
    Update();
    if (!_buildingsController->CreateInstantly(id, templateId, spendResources))
        return _buildingsController->lastOperation.errorCode;
    const BuildingOperationRecord record = _buildingsController->lastOperation;
    if (spendResources)
        ApplyResourceCosts(record);
    // Unlike Create, this path uses the same call for the main building and for all others.
    AddBuilding(id);

    const auto call = _callFactory->Create<CallCreateInstantly>();
    call->SetTemplateId(templateId);
    Send(
        call, id, [this, id, templateId] { return ValidateCreateInstantly(id, templateId); },
        [this, id, record] { TrackBuildEvents("Build", record, id); }, "BUILDING_CREATE_INSTANTLY_FAILED",
        "Failed to create building of type " + templateId + " using premium with error code ");
    // Granted right after sending, without waiting for the reply, because the building is complete
    // at once. Create grants none, as its construction has only begun.
    GrantExperience(record);
    return record.errorCode;
}

int BuildingSystem::Build(const std::string& id, int level, bool spendResources) {
    Update();
    // The parameter is the present level and the rules take the target: with level 2 they are
    // asked for 3, and the check on the reply expects 3 as well.
    if (!_buildingsController->Build(id, level + 1, spendResources))
        return _buildingsController->lastOperation.errorCode;
    const BuildingOperationRecord record = _buildingsController->lastOperation;
    if (spendResources)
        ApplyResourceCosts(record);

    const auto data = _buildingsController->GetData(id);
    // Taken from the rules' record, or from the operation when the rules have no record for the
    // id.
    const std::string templateId = data ? data->templateId : record.buildingTemplateId;
    Send(
        _callFactory->Create<CallLevelUp>(), id, [this, id, level] { return ValidateBuild(id, level + 1); },
        [this, id, record] { TrackBuildEvents("Build", record, id); }, "BUILDING_CREATE_FAILED",
        "Failed to upgrade building " + id + "(" + templateId + ") to level " + std::to_string(level) +
            " with error code ");
    return record.errorCode;
}

int BuildingSystem::BuildInstantly(const std::string& id, int level, bool spendResources) {
    Update();
    // Same step from level to level + 1 as in Build, but the reply is checked against a finished
    // building, and experience is granted here instead of in FinishBuild.
    if (!_buildingsController->BuildInstantly(id, level + 1, spendResources))
        return _buildingsController->lastOperation.errorCode;
    const BuildingOperationRecord record = _buildingsController->lastOperation;
    if (spendResources)
        ApplyResourceCosts(record);

    const auto data = _buildingsController->GetData(id);
    const std::string templateId = data ? data->templateId : record.buildingTemplateId;
    Send(
        _callFactory->Create<CallLevelUpInstantly>(), id,
        [this, id, level] { return ValidateBuildInstantly(id, level + 1); },
        [this, id, record] { TrackBuildEvents("Build", record, id); }, "BUILDING_BUILD_INSTANTLY_FAILED",
        "Failed to upgrade building " + id + "(" + templateId + ") to level " + std::to_string(level) +
            " using premium with error code ");
    GrantExperience(record);
    return record.errorCode;
}

int BuildingSystem::CancelBuild(const std::string& id) {
    // Read before the operation, since a cancelled first construction loses its record and with it
    // the template id needed for the messages.
    const auto before = Record(id);
    if (!before)
        return ErrorCodes::BuildingsInvalidInstanceId;
    // During an upgrade the record already shows the new level, so cancelling from 2 to 3 returns
    // to 2. A first construction stands at 0 and gives -1, which ValidateCancelBuild rejects, so
    // no cancel event is tracked for it.
    const int levelToReturnTo = before->level - 1;
    const std::string templateId = before->templateId;
    Update();
    if (!_buildingsController->CancelBuild(id))
        return _buildingsController->lastOperation.errorCode;
    const BuildingOperationRecord record = _buildingsController->lastOperation;
    // Refunded before the building is removed, and limited to the capacity that the rules report
    // after the cancellation.
    ApplyResourceRewards(record);
    // A first construction that is called off leaves nothing behind.
    if (!_buildingsController->GetData(id))
        RemoveBuilding(id);

    Send(
        _callFactory->Create<CallCancelLevelUp>(), id,
        [this, id, levelToReturnTo] { return ValidateCancelBuild(id, levelToReturnTo); },
        [this, record, templateId] {
            TrackBuildingEvents(ResourceEvent::EType::Addition, "Cancel", templateId, record);
        },
        "BUILDING_CANCEL_FAILED",
        "Failed to cancel construction of building " + id + "(" + templateId + ") with error code ");
    return record.errorCode;
}

int BuildingSystem::FinishBuild(const std::string& id, bool spendResources) {
    const auto before = Record(id);
    if (!before)
        return ErrorCodes::BuildingsInvalidInstanceId;
    // Finishing does not raise the level, because the record has shown the new one since
    // construction began; the reply is checked against this same value.
    const int level = before->level;
    const std::string templateId = before->templateId;
    Update();
    if (!_buildingsController->FinishBuild(id))
        return _buildingsController->lastOperation.errorCode;
    const BuildingOperationRecord record = _buildingsController->lastOperation;
    // The flag governs only the charge to the user; the rules finish the building without being
    // told about it.
    if (spendResources)
        ApplyResourceCosts(record);

    // Passes no tracking function, so a successful reply sends no event, and the outcome of the
    // check has no further effect.
    Send(
        _callFactory->Create<CallFinishLevelUp>(), id, [this, id, level] { return ValidateFinishBuild(id, level); }, {},
        "BUILDING_FINISH_FAILED",
        "Failed to finish construction of building " + id + "(" + templateId + ") with error code ");
    GrantExperience(record);
    return record.errorCode;
}

int BuildingSystem::FinishBuildInstantly(const std::string& id, bool spendResources) {
    const auto before = Record(id);
    if (!before)
        return ErrorCodes::BuildingsInvalidInstanceId;
    const int level = before->level;
    const std::string templateId = before->templateId;
    Update();
    // Here the rules take the flag too, as ending the construction early has a price of its own.
    if (!_buildingsController->FinishBuildInstantly(id, spendResources))
        return _buildingsController->lastOperation.errorCode;
    const BuildingOperationRecord record = _buildingsController->lastOperation;
    if (spendResources)
        ApplyResourceCosts(record);

    // The price is tracked as a "Build" event, like the costs of creating and upgrading.
    Send(
        _callFactory->Create<CallFinishLevelUpInstantly>(), id,
        [this, id, level] { return ValidateFinishBuildInstantly(id, level); },
        [this, id, record] { TrackBuildEvents("Build", record, id); }, "BUILDING_FINISH_INSTANTLY_FAILED",
        "Failed to finish building " + id + "(" + templateId + ") using premium with error code ");
    GrantExperience(record);
    return record.errorCode;
}

int BuildingSystem::BoostProduction(const std::string& id) {
    Update();
    if (!_buildingsController->BoostProduction(id))
        return _buildingsController->lastOperation.errorCode;
    const BuildingOperationRecord record = _buildingsController->lastOperation;
    // A boost is always charged; this operation has no flag to waive the cost.
    ApplyResourceCosts(record);

    const auto data = _buildingsController->GetData(id);
    const std::string templateId = data ? data->templateId : record.buildingTemplateId;
    const auto buildingTemplate = _buildingsController->GetTemplate(templateId);
    // Analytics gets the template's name behind the prefix, or the template id when the rules do
    // not know the template.
    const std::string itemId = "BOOST-" + (buildingTemplate ? buildingTemplate->name : templateId);
    Send(
        _callFactory->Create<CallBoost>(), id, [this, id] { return ValidateBoostProduction(id); },
        [this, record, itemId] { TrackBuildingEvents(ResourceEvent::EType::Substraction, "Boost", itemId, record); },
        "BUILDING_BOOST_FAILED",
        "Failed to boost production of building " + id + "(" + templateId + ") with error code ");
    return record.errorCode;
}

int BuildingSystem::CollectResources(const std::string& id) {
    Update();
    const auto data = Record(id);
    const auto buildingTemplate = data ? _gameStaticModel->GetBuilding(data->templateId) : nullptr;
    // The 0 for an unknown building or template is an amount, not an error code: this method
    // returns what was collected, unlike the operations above.
    if (!data || !buildingTemplate)
        return 0;
    // Production must come before collecting, so that what has accrued up to now is included. The
    // template's flag selects which of the two production rules applies.
    if (buildingTemplate->produce_when_full)
        _buildingsController->ProduceResources(id);
    else
        _buildingsController->ProduceCombinedResources(id);
    const int collected = _buildingsController->CollectResources(id);
    const BuildingOperationRecord record = _buildingsController->lastOperation;

    const std::string templateId = data->templateId;
    // Sent even when nothing was collected. Having no check, the call tracks its event on each
    // successful reply.
    Send(
        _callFactory->Create<CallCollect>(), id, {},
        [this, record, templateId] {
            TrackBuildingEvents(ResourceEvent::EType::Addition, "Collect", templateId, record);
        },
        "BUILDING_COLLECT_FAILED",
        "Failed to collect resources from building " + id + "(" + templateId + ") with error code ");
    return collected;
}

int BuildingSystem::ProduceAndCollectResources(const std::string& id) {
    Update();
    const auto data = Record(id);
    if (!data)
        return 0;
    // The produce call goes out before CollectResources sends the collect call; keep this order,
    // as collecting builds on what was produced.
    Send(_callFactory->Create<CallProduce>(), id, {}, {}, "BUILDING_PRODUCE_FAILED",
         "Failed to produce resources from building " + id + "(" + data->templateId + ") with error code ");
    return CollectResources(id);
}

void BuildingSystem::Send(const std::shared_ptr<CallBuildingsBase>& call, const std::string& id, Check check,
                          std::function<void()> track, std::string failureName, std::string failureMessage) {
    // An empty id means the call was prepared by its creator or needs none, so whatever was set
    // before is not overwritten.
    if (!id.empty())
        call->SetId(id);
    // The server gets the time the rules calculated with, so both sides judge the operation by the
    // same moment.
    call->SetTime(_buildingsController->CurrentTime());
    call->Call({this,
                [check, track](CallBase&) {
                    // A missing check counts as passed. A failed check only suppresses the event;
                    // it undoes nothing. Both functions are captured by value because they run
                    // after Send has returned.
                    if ((!check || check()) && track)
                        track();
                }},
               {this, [this, failureName, failureMessage](CallBase& failed) {
                    SendError(failureName, failureMessage, failed.errorCode);
                }});
}

void BuildingSystem::SendError(const std::string& name, const std::string& message, int errorCode) {
    // The messages end in "with error code ", so the number completes the sentence and must be
    // appended last.
    _analyticsProvider->SendEvent(ErrorEvent(name, ErrorEvent::ESeverity::Error, message + std::to_string(errorCode)));
}

void BuildingSystem::ApplyResourceCosts(const BuildingOperationRecord& record) {
    // Resources and amounts belong together by index, and the loop stops at the shorter list.
    // Amounts of {50, 0} take 50 of the first resource and leave the second untouched.
    for (std::size_t i = 0; i < record.resources.size() && i < record.amounts.size(); ++i)
        if (record.amounts[i] != 0)
            _userController->AddResourceAmount(record.resources[i], -record.amounts[i]);
}

void BuildingSystem::ApplyResourceRewards(const BuildingOperationRecord& record) {
    for (std::size_t i = 0; i < record.resources.size() && i < record.amounts.size(); ++i) {
        if (record.amounts[i] == 0)
            continue;
        const std::string& resource = record.resources[i];
        const int held = _userController->GetResourceAmount(resource);
        const int capacity = GetMaxCapacity(resource);
        int refund = record.amounts[i];
        // A refund fills up to the capacity; it never takes away what is held above it.
        if (held + refund > capacity)
            refund = std::max(capacity - held, 0);
        _userController->AddResourceAmount(resource, refund);
    }
}

void BuildingSystem::GrantExperience(const BuildingOperationRecord& record) {
    // Without a main character the experience is dropped, not kept for later. The setter takes the
    // new total, hence the sum.
    if (Character* user = User())
        user->SetExperiencePoints(user->ExperiencePoints() + record.xp);
}

void BuildingSystem::TrackBuildEvents(const std::string& itemType, const BuildingOperationRecord& record,
                                      const std::string& buildingId) {
    // Looks the building up when the reply arrives, so an operation on a building removed in the
    // meantime sends no event.
    const auto data = Record(buildingId);
    const auto buildingTemplate = data ? _gameStaticModel->GetBuilding(data->templateId) : nullptr;
    if (buildingTemplate)
        TrackBuildingEvents(ResourceEvent::EType::Substraction, itemType, buildingTemplate->name, record);
}

void BuildingSystem::TrackBuildingEvents(ResourceEvent::EType eventType, const std::string& itemType,
                                         const std::string& itemId, const BuildingOperationRecord& record) {
    // Sends one event per resource with a nonzero amount. The amount is passed as recorded; the
    // event type alone tells spending from gaining.
    for (std::size_t i = 0; i < record.resources.size() && i < record.amounts.size(); ++i)
        if (record.amounts[i] != 0)
            _analyticsProvider->SendEvent(
                ResourceEvent(eventType, itemType, itemId, float(record.amounts[i]), record.resources[i]));
}

bool BuildingSystem::CommonValidateCallCreate(const BuildingDynamicModel* record, const std::string& templateId) {
    // A new building stands at level 0, whether still under construction or already finished. A
    // null record fails.
    return record && record->level == 0 && record->templateId == templateId;
}

bool BuildingSystem::ValidateCreate(const std::string& id, const std::string& templateId) const {
    // Leaves the construction flag out, so a building that was finished before the reply came
    // still passes.
    return CommonValidateCallCreate(Record(id).get(), templateId);
}

bool BuildingSystem::ValidateCreateInstantly(const std::string& id, const std::string& templateId) const {
    const auto record = Record(id);
    // An instantly created building must also be out of construction by now.
    return CommonValidateCallCreate(record.get(), templateId) && record->bIsBuilding == 0;
}

bool BuildingSystem::ValidateBuild(const std::string& id, int newLevel) const {
    const auto record = Record(id);
    // The record takes the new level as soon as construction starts, so the flag is what tells an
    // upgrade in progress from a finished one. If the upgrade has ended before the reply, this
    // fails and no event is sent.
    return record && record->level == newLevel && record->bIsBuilding != 0;
}

bool BuildingSystem::ValidateBuildInstantly(const std::string& id, int newLevel) const {
    const auto record = Record(id);
    return record && record->level == newLevel && record->bIsBuilding == 0;
}

bool BuildingSystem::ValidateCancelBuild(const std::string& id, int oldLevel) const {
    const auto record = Record(id);
    // Requires the building to be back at its former level and idle. A negative level means a
    // first construction was cancelled and there is nothing to return to.
    return record && oldLevel >= 0 && record->level == oldLevel && record->bIsBuilding == 0;
}

bool BuildingSystem::ValidateFinishBuild(const std::string& id, int level) const {
    const auto record = Record(id);
    // The level stays as it was before finishing; only the construction flag has to be down.
    return record && record->level == level && record->bIsBuilding == 0;
}

bool BuildingSystem::ValidateBoostProduction(const std::string& id) const {
    const auto record = Record(id);
    // Looks only at the flag, so a boost that has already been switched off when the reply arrives
    // counts as failed and is not tracked.
    return record && record->bIsBoosted != 0;
}

void DIBuildingServiceInstaller::InstallBindings(Container& container) {
    // Lists each call class that BuildingSystem requests from the call factory; a new kind of call
    // has to be added here too.
    BindCalls<CallCreateMainBuilding, CallCreate, CallCreateInstantly, CallCancelLevelUp, CallLevelUp,
              CallLevelUpInstantly, CallFinishLevelUp, CallFinishLevelUpInstantly, CallProduce, CallCollect, CallBoost>(
        container);
}

void DIBuildingInstaller::InstallBindings(Container& container) {
    container.BindFactory<Building, Building::Template, Building::Data>();
    // Bound as a ready instance, so whoever injects the rules shares the templates, records and
    // lastOperation that BuildingSystem works with.
    container.BindInstance(std::make_shared<BuildingsController>());
    container.Bind<BuildingSystem>();
}

} // namespace Velkaro::Core
