#include "city/simulation/away/game_away_service.h"

#include "city/screens/rewards/flying_rewards_service.h"
#include "city/simulation/generation/resources_generation_system.h"
#include "city/simulation/resources/resource.h"
#include "city/simulation/turns/turn_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/type.h"
#include "server/clock/server_time_controller.h"
#include "server/save/save_service.h"
#include "services/away/away_service.h"

namespace Velkaro::Kelm {

namespace {

using Amounts = OrderedMap<std::string, double>;

class AwaySimulationResult : public Core::IAwaySimulationResult {
public:
    AwaySimulationResult(Amounts currencies, int simulatedSeconds, int realTimeElapsed)
        : _currencies(std::move(currencies)), _simulatedSeconds(simulatedSeconds), _realTimeElapsed(realTimeElapsed) {}

    const Amounts& CurrenciesGenerated() const override { return _currencies; }
    int SimulatedSeconds() const override { return _simulatedSeconds; }
    int RealTimeElapsed() const override { return _realTimeElapsed; }

    void ApplyMultipier(float multiplier) override {
        for (auto entry = _currencies.begin(); entry != _currencies.end(); ++entry)
            entry.value() *= multiplier;
    }

private:
    Amounts _currencies;
    int _simulatedSeconds;
    int _realTimeElapsed;
};

/// The player left when the loaded save was taken.
class AwayTimeService : public Core::IAwayTimeService {
public:
    static void Describe(Type<AwayTimeService>& type) {
        type.Inject<&AwayTimeService::_serverTimeController>();
        type.Inject<&AwayTimeService::_saveService>();
    }

    int GetCurrentTime() const override { return _serverTimeController->GetServerTimestamp(); }
    int CalculateTimeAwayStartTime() const override { return _saveService->PersistentModel()->timestamp; }
    int GetCurrentTimeAwayLimit() const override { return GetBaseTimeAwayLimit(); }

    int GetBaseTimeAwayLimit() const override {
        const auto settings = Core::AwaySettings::GetSettings();
        return settings ? settings->baseTimeAwayLimit : 0;
    }

private:
    Injected<Core::ServerTimeController> _serverTimeController;
    Injected<Core::ISaveService> _saveService;
};

/// Whole turns at the city's present rate: a zone that is finished on the way adds nothing to them.
class AwaySimulatorService : public Core::IAwaySimulatorService {
public:
    static void Describe(Type<AwaySimulatorService>& type) {
        type.Inject<&AwaySimulatorService::_zonesSystem>();
        type.Inject<&AwaySimulatorService::_turnSystem>();
        type.Inject<&AwaySimulatorService::_resourcesGenerationSystem>();
    }

    std::shared_ptr<Core::IAwaySimulationResult> SimulateGame(int secondsToSimulate, int realSeconds) override {
        const int seconds = std::max(secondsToSimulate, 0);
        const float turnDuration = _turnSystem->TotalTurnDuration();
        const int turns = turnDuration > 0 ? FloorToInt(float(seconds) / turnDuration) : 0;

        Amounts amounts;
        for (const eResource resource : EnumValues<eResource>())
            amounts[EnumName(resource)] = turns * _resourcesGenerationSystem->GetTotalDelta(resource);
        _zonesSystem->Tick(float(seconds));
        return std::make_shared<AwaySimulationResult>(std::move(amounts), seconds, std::max(realSeconds, 0));
    }

private:
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<TurnSystem> _turnSystem;
    Injected<ResourcesGenerationSystem> _resourcesGenerationSystem;
};

class GameAwayService : public IGameAwayService {
public:
    static void Describe(Type<GameAwayService>& type) {
        type.Inject<&GameAwayService::_awayService>();
        type.Inject<&GameAwayService::_awayTimeService>();
        type.Inject<&GameAwayService::_zonesUseCases>();
        type.Inject<&GameAwayService::_flyingRewardsService>();
    }

    void Initialize() override { _awayService->Initialize(); }
    void Dispose() override { _awayService->Dispose(); }

    std::shared_ptr<Core::IAwaySimulationResult> SimulateAway() override {
        if (_awayTimeService->CalculateTimeAwayStartTime() <= 0)
            return nullptr;
        return _awayService->SimulateGame(_awayService->CalculateLimitedTimeAway(),
                                          _awayService->CalculateRealTimeAway());
    }

    void ClaimSimulation(const Core::IAwaySimulationResult& result, Vec2 uiFrom) override {
        for (const eResource resource : EnumValues<eResource>()) {
            const double amount = ValueOr(result.CurrenciesGenerated(), EnumName(resource));
            if (amount <= 0)
                continue;
            if (resource == eResource::PROSPERITY)
                PutAsideAtTownHall(amount);
            else
                _flyingRewardsService->SendRewardFlyingFromUI(resource, amount, uiFrom);
        }
    }

private:
    void PutAsideAtTownHall(double prosperity) const {
        if (const KelmZoneController* townHall = _zonesUseCases->TownHallController())
            townHall->KelmModel().SetProsperityToClaim(townHall->KelmModel().ProsperityToClaim() + prosperity);
    }

    Injected<Core::IAwayService> _awayService;
    Injected<Core::IAwayTimeService> _awayTimeService;
    Injected<KelmZonesUseCases> _zonesUseCases;
    Injected<FlyingRewardsService> _flyingRewardsService;
};

} // namespace

void GameAwayInstaller::InstallBindings(Container& container) {
    container.Bind<AwayTimeService>().As<Core::IAwayTimeService>().Eager();
    container.Bind<AwaySimulatorService>().As<Core::IAwaySimulatorService>().Eager();
    Core::AwayDomainInstaller().InstallBindings(container);
    container.Bind<GameAwayService>().As<IGameAwayService>().Eager();
}

} // namespace Velkaro::Kelm
