#pragma once

#include "engine/core/observable.h"
#include "engine/scene/installer.h"
#include "kernel/mvc/controller.h"
#include "model/data_warehouse.h"
#include "model/user_model.h"
#include "server/login/user_controller.h"

namespace Velkaro::Core {

class BuildingSystem;
class CallFactory;
class Character;
class IMessageBusGlobalSubscriber;

/// Shows the account; there is nothing to draw.
class UserView : public View<UserModel> {
protected:
    void Show(const std::shared_ptr<UserModel>&) override {}
};

/// Reads, changes and follows the player's resources for the systems and menus. Amounts have no lower bound: the
/// server is the judge.
class UserController : public BehaviourController<UserModel, UserView>, public IUserController {
public:
    /// Owns an observer of an amount, until it is disposed.
    class LocalSubscription : public Object {
    public:
        void Dispose() { EndLifetime(); }
    };
    using Subscription = std::shared_ptr<LocalSubscription>;

    static void Describe(Type<UserController>& type);

    void Initialize() override;
    void Dispose() override {}
    void ShowAccount(UserModel& player) override;

    // 0 without a model or such a resource; a change of a resource it lacks does nothing.
    int GetResourceAmount(const std::string& resourceName) const;
    int AddResourceAmount(const std::string& resourceName, int amount);
    int SpendResource(const std::string& resourceName, int amount) { return AddResourceAmount(resourceName, -amount); }

    Subscription SubscribeElo(Action<const int&> observer);
    /// Null for a resource the model lacks.
    Subscription SubscribeLocal(const std::string& resourceName, Action<const int&> observer);
    void UnSubscribeLocal(const Subscription& subscription);
    void UnSubscribeLocalAll();

    /// Buys an amount of a resource with premium currency; the balance must stay above 0. The server's refusal is a
    /// sync error.
    bool ConvertResourcesFromPremium(const std::string& premiumResource, const std::string& resourceName, int amount);

    std::string GetIdUser() const;
    std::string GetNick() const;
    int GetElo() const;
    std::string GetShieldUntil() const;
    std::string GetLastAttackRecieved() const;
    OrderedMap<std::string, UserModel::SocialNetworkData> GetSocialNetworkData() const;
    std::optional<UserModel::SocialNetworkData> GetSocialNetworkDataByName(const std::string& socialNetwork) const;
    /// Of the character "MAIN_PLAYER-<user id>"; -1 when there is none.
    int GetUserCurrentLevel() const;

private:
    UserModel* Model() const;
    Observable<int>* Amount(const std::string& resourceName) const;
    Subscription Follow(Observable<int>& value, Action<const int&> observer);

    Injected<IMessageBusGlobalSubscriber> _dispatcher;
    Injected<UserModel> _userModel;
    Injected<BuildingSystem> _buildingSystem;
    Injected<CallFactory> _callFactory;
    Injected<IWarehouse<Character>> _characterWarehouse;
    std::vector<Subscription> _localSubscriptions;
};

/// Binds the controller that it names.
class DIUserControllerInstaller : public Installer {
public:
    static void Describe(Type<DIUserControllerInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<UserController> _userController;
    /// The controller's initial view.
    Ref<UserView> _userView;
};

} // namespace Velkaro::Core
