#pragma once

#include "server/calls/call_factory.h"
#include "tests/server/support/client_engine.h"

#include "engine/scene/installer.h"
#include "kernel/restart/restart_manager.h"
#include "server/social/ranking_controller.h"
#include "systems/store/store_systems.h"

namespace Velkaro::Testing {

/// A store that sells at once, with a new receipt for each purchase.
class InstantStore : public Object, public Core::INativeInAppSystem {
public:
    const Core::InAppSettings& Settings() const override { return _settings; }
    const OrderedMap<std::string, Core::NativeInApp>& NativeInApps() const override { return _products; }
    const OrderedMap<std::string, std::shared_ptr<Core::INativeSubscription>>& NativeSubcriptions() const override {
        return _subscriptions;
    }
    bool AreNativeInAppsLoaded() const override { return true; }
    Core::PURCHASE_RESULT LastPurchaseResult() const override { return _result; }
    const std::string& Receipt() const override { return _receipt; }
    const std::string& Signature() const override { return _signature; }
    const std::vector<std::string>& Skus() const override { return _skus; }
    Routine Initialize() override { co_return; }
    void RequestInAppsData() override {}
    void Purchase(const std::string& sku, Core::OnPurchase callback) override;
    bool HasPurchased(const std::string&) const override { return false; }
    void SettlePurchase(const Core::CallInApp&) override { ++settled; }

    int settled = 0;

private:
    Core::InAppSettings _settings;
    OrderedMap<std::string, Core::NativeInApp> _products{
        {"velkaro.starter", {"velkaro.starter", "Starter pack", "Gems to begin with", "$4.99", "", "USD", 4.99f}}};
    OrderedMap<std::string, std::shared_ptr<Core::INativeSubscription>> _subscriptions;
    Core::PURCHASE_RESULT _result = Core::PURCHASE_RESULT::ERROR;
    std::string _receipt;
    std::string _signature;
    std::vector<std::string> _skus;
};

/// Rankings that the test writes.
class ScriptedRankings : public Core::IRankingController {
public:
    std::shared_ptr<Core::RankingModel> GetRanking(const std::string& rankingId) const override {
        return ValueOr(rankings, rankingId);
    }
    bool IsRankingExpired(const std::string&) const override { return false; }
    void RefreshRanking(const std::string&, Core::OnRefreshRanking, Core::OnRefreshRanking) override {}

    OrderedMap<std::string, std::shared_ptr<Core::RankingModel>> rankings;
};

/// What the framework's project gives the systems, for a scene of its own: the store above, the restart manager that
/// the scene names, and scripted rankings.
class SystemsTestInstaller : public Installer {
public:
    static void Describe(Type<SystemsTestInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<Core::RestartManager> _restartManager;
};

void RegisterSystemsTestTypes(TypeRegistry& types);

/// A client on a real local server with the core systems in a scene, built from a small game: a main building and a
/// mine of gold, an inventory with stacks of wood and a sword to craft, a chest, a spin, a sale, a quest and a
/// message.
class SystemsEngine : public LoggedInEngine {
public:
    static constexpr const char* Inventory = "bag";

    SystemsEngine();

    /// Loads the scene of systems, and builds the runtime objects from what the log-in brought.
    void Start();
    /// Logs in anew on what the server has stored, and starts again.
    void Restart();

    template <class T>
    T& Get() {
        return _scene->GetContainer().Resolve<T>();
    }
    /// Runs frames until the calls sent so far are answered.
    void Settle();

private:
    Scene* _scene = nullptr;
};

} // namespace Velkaro::Testing
