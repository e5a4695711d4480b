/*
 * Opens chests through server calls, with or without a wait, and prices the wait that is skipped.
 * Each operation looks the chest up, refuses locally with an error code if its state, time or the
 * player's resources don't fit, and otherwise sends a call. The finishing and instant operations
 * share one sending step, which removes the chest once the call succeeds and then hands over the
 * prizes. Outcomes reach the caller through the callbacks, and a local refusal does so before the
 * method returns.
 */
#include "systems/chests/chest_system.h"

#include "engine/reflect/type.h"
#include "model/game_dynamic_model.h"
#include "rules/buildings/buildings_controller.h"
#include "rules/error_codes.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/prize_calls.h"
#include "server/clock/server_time_controller.h"
#include "systems/user/user_controller.h"

#include <cmath>

namespace Velkaro::Core {

void ChestSystem::Describe(Type<ChestSystem>& type) {
    type.Inject<&ChestSystem::_gameDynamicModel>();
    type.Inject<&ChestSystem::_serverTime>();
    type.Inject<&ChestSystem::_buildingsController>();
    type.Inject<&ChestSystem::_callFactory>();
    type.Inject<&ChestSystem::_chestWarehouse>();
    type.Inject<&ChestSystem::_userController>();
}

// Free chests are looked up first, so an id found there never reaches the warehouse. The flag is
// written on every path and later decides which list the chest is removed from. Null means that
// neither place has a record, which callers report as an invalid id.
std::shared_ptr<ChestDynamicModel> ChestSystem::GetChest(const std::string& chestId, bool& isFreeChest) const {
    isFreeChest = false;
    if (auto free = _gameDynamicModel->GetFreeChest(chestId)) {
        isFreeChest = true;
        return free;
    }
    const auto chest = _chestWarehouse->Find(chestId);
    return chest ? chest->data : nullptr;
}

void ChestSystem::StartOpen(const std::string& chestId, OnChestStartOpenSuccess onSuccess, OnChestError onError) {
    bool isFreeChest = false;
    const auto chest = GetChest(chestId, isFreeChest);
    if (!chest)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidInstanceId, onError);
    if (chest->isOpening)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidState, onError);

    // Success here only informs the caller: the chest stays in place and its record is not
    // touched.
    const auto call = _callFactory->Create<CallStartOpen>();
    call->SetId(chestId);
    call->SetTime(_serverTime->GetServerTimestamp());
    call->Call({this,
                [onSuccess](CallBase&) {
                    if (onSuccess)
                        onSuccess();
                }},
               {this, [onError](CallBase&) { CallChestErrorCallback(ErrorCodes::ResultCallError, onError); }});
}

void ChestSystem::OpenInstantly(const std::string& chestId, const std::string& chestInventoryIndex,
                                OnChestSuccess onSuccess, OnChestError onError) {
    bool isFreeChest = false;
    const auto chest = GetChest(chestId, isFreeChest);
    if (!chest)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidInstanceId, onError);
    if (chest->isOpening)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidState, onError);
    // The chest is not opening at this point, so the price covers the template's whole opening
    // time.
    if (!ValidateResources(*chest))
        return CallChestErrorCallback(ErrorCodes::ChestsNotEnoughResources, onError);
    SendOpening(_callFactory->Create<CallOpenInstantly>(), chestId, chestInventoryIndex, isFreeChest,
                std::move(onSuccess), std::move(onError));
}

void ChestSystem::FinishOpen(const std::string& chestId, const std::string& chestInventoryIndex,
                             OnChestSuccess onSuccess, OnChestError onError) {
    bool isFreeChest = false;
    const auto chest = GetChest(chestId, isFreeChest);
    if (!chest)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidInstanceId, onError);
    if (!chest->isOpening)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidState, onError);
    // The finish time itself is accepted: a chest due at 160 is refused at 159 and passes at 160.
    if (_serverTime->GetServerTime() < chest->finishOpenTime)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidTime, onError);
    SendOpening(_callFactory->Create<CallFinishOpen>(), chestId, chestInventoryIndex, isFreeChest, std::move(onSuccess),
                std::move(onError));
}

void ChestSystem::FinishOpenFree(const std::string& chestId, OnChestSuccess onSuccess, OnChestError onError) {
    bool isFreeChest = false;
    const auto chest = GetChest(chestId, isFreeChest);
    if (!chest)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidInstanceId, onError);
    if (!chest->isOpening)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidState, onError);
    if (_serverTime->GetServerTime() < chest->finishOpenTime)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidTime, onError);
    // There is no separate inventory index here, so the chest id also serves as the key for
    // removal.
    SendOpening(_callFactory->Create<CallFinishOpenFree>(), chestId, chestId, isFreeChest, std::move(onSuccess),
                std::move(onError));
}

void ChestSystem::FinishOpenInstantly(const std::string& chestId, const std::string& chestInventoryIndex,
                                      OnChestSuccess onSuccess, OnChestError onError) {
    bool isFreeChest = false;
    const auto chest = GetChest(chestId, isFreeChest);
    if (!chest)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidInstanceId, onError);
    if (!chest->isOpening)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidState, onError);
    const DateTime now = _serverTime->GetServerTime();
    // Accepts the start but not the finish. With a start of 100 and a finish of 160, 100 and 159
    // pass; at 160 there is no wait left to pay for, and FinishOpen takes over. Checking this
    // before the resources keeps a chest that is already due from being priced.
    if (now < chest->startOpenTime || now >= chest->finishOpenTime)
        return CallChestErrorCallback(ErrorCodes::ChestsInvalidTime, onError);
    if (!ValidateResources(*chest))
        return CallChestErrorCallback(ErrorCodes::ChestsNotEnoughResources, onError);
    SendOpening(_callFactory->Create<CallFinishOpenInstantly>(), chestId, chestInventoryIndex, isFreeChest,
                std::move(onSuccess), std::move(onError));
}

void ChestSystem::SendOpening(const std::shared_ptr<CallChestsBase>& call, const std::string& chestId,
                              const std::string& chestInventoryIndex, bool isFreeChest, OnChestSuccess onSuccess,
                              OnChestError onError) {
    call->SetId(chestId);
    call->SetTime(_serverTime->GetServerTimestamp());
    call->Call({this,
                [this, chestId, chestInventoryIndex, isFreeChest, onSuccess](CallBase& done) {
                    // Removal comes before the callback, so a listener that reads the chests no
                    // longer finds the opened one.
                    RemoveChest(chestId, chestInventoryIndex, isFreeChest);
                    if (onSuccess)
                        onSuccess(static_cast<CallChestsBase&>(done).prizes);
                }},
               {this, [onError](CallBase&) { CallChestErrorCallback(ErrorCodes::ResultCallError, onError); }});
}

// Goes negative once the finish time has passed; it is not clamped to zero.
double ChestSystem::GetOpenTimeLeft(const ChestDynamicModel& chest) const {
    return chest.finishOpenTime - _serverTime->GetServerTime();
}

// A chest that is opening counts down to its finish time; any other reports the template's full
// time, or 0 without a template.
double ChestSystem::GetOpenTimeLeft(const ChestModel& chest) const {
    if (chest.data && chest.data->isOpening)
        return GetOpenTimeLeft(*chest.data);
    return chest.chestTemplate ? chest.chestTemplate->time_to_open : 0;
}

int ChestSystem::GetOpenInstantlyPriceQuantity(double timeLeft) const {
    // A fraction is dropped before conversion, so 90.7 left is priced as 90.
    return _buildingsController->resources->CalculateConversionToPremium("time", int(std::floor(timeLeft)));
}

int ChestSystem::GetOpenInstantlyPriceQuantity(const ChestDynamicModel& chest, double& timeLeft) const {
    // The time goes back to the caller along with the price, so both come from one reading of the
    // clock and can be shown together.
    timeLeft = GetOpenTimeLeft(chest);
    return GetOpenInstantlyPriceQuantity(timeLeft);
}

int ChestSystem::GetOpenInstantlyPriceQuantity(const ChestModel& chest, double& timeLeft) const {
    timeLeft = GetOpenTimeLeft(chest);
    return GetOpenInstantlyPriceQuantity(timeLeft);
}

std::string ChestSystem::GetOpenInstantlyPriceResource() const {
    return _buildingsController->resources->GetPremiumId();
}

// The dynamic record carries the finish time but the full opening time is in the template, so a
// chest that isn't opening is looked up again by its id. If the warehouse has no model or template
// for it, a time of 0 is converted.
int ChestSystem::PriceOf(const ChestDynamicModel& chest) const {
    if (chest.isOpening)
        return GetOpenInstantlyPriceQuantity(GetOpenTimeLeft(chest));
    const auto model = _chestWarehouse->Find(chest.id);
    return GetOpenInstantlyPriceQuantity(model && model->chestTemplate ? model->chestTemplate->time_to_open : 0);
}

bool ChestSystem::ValidateResources(const ChestDynamicModel& chest) const {
    // The rules' store is a scratch copy, refreshed only by building operations; the user's amount is current.
    return _userController->GetResourceAmount(GetOpenInstantlyPriceResource()) >= PriceOf(chest);
}

// Two different keys are in use: the dynamic model removes by inventory index, the warehouse by
// chest id. Swapping them would miss the chest or hit another one.
void ChestSystem::RemoveChest(const std::string& chestId, const std::string& chestInventoryIndex, bool isFreeChest) {
    if (isFreeChest)
        _gameDynamicModel->RemoveFreeChest(chestInventoryIndex);
    else
        _gameDynamicModel->RemovePlayerChest(chestInventoryIndex);
    // A free chest is found without consulting the warehouse, so it may have no entry there to
    // unregister.
    if (_chestWarehouse->Find(chestId))
        _chestWarehouse->Unregister(chestId);
}

// Callers may pass an empty callback, and calling an empty std::function would throw.
void ChestSystem::CallChestErrorCallback(int errorCode, const OnChestError& onError) {
    if (onError)
        onError(errorCode);
}

void DIChestInstaller::InstallBindings(Container& container) {
    container.Bind<ChestSystem>();
    container.BindFactory<ChestModel>();
}

} // namespace Velkaro::Core
