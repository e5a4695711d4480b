#pragma once

#include "model/fwd.h"
#include "modules/resources/resource_controller.h"
#include "server/fwd.h"

namespace Velkaro::Prototype {

/// Bound by a game with numbered levels, whose premium "money" is then reported as earned and sunk per level.
class ILevelTracker {
public:
    virtual ~ILevelTracker() = default;
    virtual int CurrentLevel() const = 0;
};

/// The premium currency. Its balance is the server's, and changes only when a reply is merged into the user model.
/// It reports its id as the definition has it. The game binds `CallAddPremium` and `CallUsePremium` with `BindCalls`.
class PremiumResourceController : public IResourceController {
public:
    static void Describe(Type<PremiumResourceController>& type);

    explicit PremiumResourceController(std::shared_ptr<const IResourceStaticModel> staticModel);

    double Amount() const override;
    const IResourceStaticModel& StaticModel() const override { return *_staticModel; }
    const std::string& Resource() const override { return _staticModel->Resource(); }
    double MaxAmount() const override;
    bool IsPremium() const override { return true; }

    /// Only the whole part is sent; the change event carries the amount as it was asked for.
    void Add(double amount, Action<bool> onComplete = {}) override;
    void Set(double) override {}
    /// The server decides whether there is enough.
    void Spend(double amount, Action<bool> onComplete = {}) override;

private:
    enum class Flow { Earned, Spent };

    void Send(Core::CallBase& call, Flow flow, double amount, const Action<bool>& onComplete);
    void Track(Flow flow, double amount) const;

    Injected<Core::UserModel> _userModel;
    Injected<Core::CallFactory> _callFactory;
    Injected<IResourcesEventsEmitter> _eventsEmitter;
    Injected<IResourcesCapacityService> _capacityService;
    Injected<ILevelTracker> _levelsSystem;
    Injected<Core::BiGameEventUseCases> _biGameEventUseCases;
    std::shared_ptr<const IResourceStaticModel> _staticModel;
};

} // namespace Velkaro::Prototype
