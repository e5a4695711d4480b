/*
 * Gives the game's systems access to the player's account through the model that the current view
 * shows. Initialize puts the injected model into the view, and from then on the accessors reach it
 * through Model and Amount, which give null when there is no view, model or resource. Changes to
 * resources are made locally at once. Observers are tied to subscription objects that this
 * controller keeps until they are unsubscribed.
 */
#include "systems/user/user_controller.h"

#include "engine/reflect/type.h"
#include "kernel/bus/message_bus.h"
#include "kernel/restart/restart_manager.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/user_calls.h"
#include "systems/buildings/building_system.h"
#include "systems/objects/characters.h"

namespace Velkaro::Core {

void UserController::Describe(Type<UserController>& type) {
    type.Base<SingleViewController>();
    type.Inject<&UserController::_dispatcher>();
    type.Inject<&UserController::_userModel>();
    type.Inject<&UserController::_buildingSystem>();
    type.Inject<&UserController::_callFactory>();
    type.Inject<&UserController::_characterWarehouse>();
}

// The base is initialized first, since ShowAccount relies on what it inherits to show the model.
void UserController::Initialize() {
    SingleViewController::Initialize();
    ShowAccount(*_userModel);
}

// The pointer handed to Show aliases an empty shared_ptr, so it refers to the player but has no
// count and won't delete it.
void UserController::ShowAccount(UserModel& player) {
    // The container owns the model and outlives this scene.
    Show(std::shared_ptr<UserModel>(std::shared_ptr<void>(), &player));
}

// Looks the model up through the view on each call, so a different account shown later is picked
// up. Don't store the result.
UserModel* UserController::Model() const {
    const Ref<UserView> view = GetView();
    return view ? view->Model().get() : nullptr;
}

// Points into the model's own map, so writing through the result changes the player's balance.
Observable<int>* UserController::Amount(const std::string& resourceName) const {
    UserModel* model = Model();
    if (!model)
        return nullptr;
    const auto found = model->Resources().find(resourceName);
    return found == model->Resources().end() ? nullptr : found->second.get();
}

int UserController::GetResourceAmount(const std::string& resourceName) const {
    const Observable<int>* amount = Amount(resourceName);
    return amount ? amount->Get() : 0;
}

// Returns the new total. A negative amount spends, without a floor: 5 held and -8 added gives -3.
int UserController::AddResourceAmount(const std::string& resourceName, int amount) {
    Observable<int>* held = Amount(resourceName);
    if (!held)
        return 0;
    held->Set(held->Get() + amount);
    return held->Get();
}

// The subscription object is the observer's owner, and the list holds a reference to it. The
// observer therefore keeps working even if the caller drops the returned pointer; it has to be
// ended through one of the unsubscribe methods.
UserController::Subscription UserController::Follow(Observable<int>& value, Action<const int&> observer) {
    auto subscription = std::make_shared<LocalSubscription>();
    value.Subscribe({subscription.get(), [observer](const int& amount) { observer(amount); }});
    _localSubscriptions.push_back(subscription);
    return subscription;
}

// Elo is a field of the model, not an entry among its resources, so it can't go through Amount.
UserController::Subscription UserController::SubscribeElo(Action<const int&> observer) {
    UserModel* model = Model();
    return model ? Follow(model->elo, std::move(observer)) : nullptr;
}

UserController::Subscription UserController::SubscribeLocal(const std::string& resourceName,
                                                            Action<const int&> observer) {
    Observable<int>* amount = Amount(resourceName);
    return amount ? Follow(*amount, std::move(observer)) : nullptr;
}

// The caller's pointer keeps the object alive after it leaves the list, so it can still be
// disposed. Null is accepted, which suits the null that subscribing may return.
void UserController::UnSubscribeLocal(const Subscription& subscription) {
    std::erase(_localSubscriptions, subscription);
    if (subscription)
        subscription->Dispose();
}

void UserController::UnSubscribeLocalAll() {
    // The list is emptied before the first Dispose, so anything that touches it in the meantime
    // can't upset this loop.
    for (const Subscription& subscription : std::exchange(_localSubscriptions, {}))
        subscription->Dispose();
}

bool UserController::ConvertResourcesFromPremium(const std::string& premiumResource, const std::string& resourceName,
                                                 int amount) {
    const int price = _buildingSystem->GetPremiumForResource(resourceName, amount);
    Observable<int>* premium = Amount(premiumResource);
    // Equality is refused too: at a price of 10, a balance of 10 fails, while 11 passes and leaves
    // 1.
    if (!premium || premium->Get() <= price)
        return false;

    const auto call = _callFactory->Create<CallUserConvertResource>();
    call->SetAmount(amount);
    call->SetResource(resourceName);
    // Success needs no handler because the balances are updated below without waiting for the
    // answer. True therefore means that the request was made, not that the server accepted it.
    call->Call({}, {this, [this](CallBase&) { _dispatcher->Notify(SyncErrorEvent{0}); }});
    premium->Set(premium->Get() - price);
    AddResourceAmount(resourceName, amount);
    return true;
}

std::string UserController::GetIdUser() const {
    return Model() ? Model()->id_user : std::string();
}

std::string UserController::GetNick() const {
    return Model() ? Model()->nick.Get() : std::string();
}

int UserController::GetElo() const {
    return Model() ? Model()->elo.Get() : 0;
}

std::string UserController::GetShieldUntil() const {
    return Model() ? Model()->ShieldUntil() : std::string();
}

std::string UserController::GetLastAttackRecieved() const {
    return Model() ? Model()->LastAttackRecieved() : std::string();
}

OrderedMap<std::string, UserModel::SocialNetworkData> UserController::GetSocialNetworkData() const {
    return Model() ? Model()->social_network_data : OrderedMap<std::string, UserModel::SocialNetworkData>();
}

// Returns a copy of the entry, so changing it leaves the model as it was.
std::optional<UserModel::SocialNetworkData>
UserController::GetSocialNetworkDataByName(const std::string& socialNetwork) const {
    if (!Model())
        return std::nullopt;
    const auto found = Model()->social_network_data.find(socialNetwork);
    return found == Model()->social_network_data.end() ? std::nullopt : std::optional(found->second);
}

int UserController::GetUserCurrentLevel() const {
    // For a user id of "42" this looks for "MAIN_PLAYER-42". Without a model the search is
    // skipped, and both cases end in -1.
    const auto character = Model() ? _characterWarehouse->Find("MAIN_PLAYER-" + Model()->id_user) : nullptr;
    return character ? character->Level() : -1;
}

// These names are the keys under which the two references are described, so they must match the
// data that fills them.
void DIUserControllerInstaller::Describe(Type<DIUserControllerInstaller>& type) {
    type.Field<&DIUserControllerInstaller::_userController>("userController");
    type.Field<&DIUserControllerInstaller::_userView>("userView");
}

void DIUserControllerInstaller::InstallBindings(Container& container) {
    container.BindInstance(_userController).As<IUserController>();
    // The view is optional and is bound just when one is set; the controller above is bound
    // without such a check.
    if (_userView)
        container.BindInstance(_userView);
}

} // namespace Velkaro::Core
