#pragma once

#include "engine/container/injected.h"
#include "server/analytics/bi_game_event_model.h"

namespace Velkaro::Core {

class CoreServerSettings;
class IBiGameEventSystem;
class IGameDynamicModel;

enum class eResourceEventType { SINK, EARN };

/// Builds and queues the business-intelligence events. Each does nothing until the game has set a data provider.
class BiGameEventUseCases {
public:
    using Texts = std::vector<std::string>;
    using Values = std::vector<double>;

    /// The statistic that counts the player's sessions.
    static constexpr const char* NUM_SESSIONS = "NUM_SESSIONS";

    static void Describe(Type<BiGameEventUseCases>& type);

    void EnqueueSessionStart();
    void EnqueueEndSessionEvent(float sessionTime);
    /// Also restarts the count of the time spent on the goal.
    void EnqueueGoalDurationEvent();
    void EnqueueGoalEvent();
    void EnqueueUniqueObjectiveEvent(const std::string& objectiveName, Values values = {}, Texts parameters = {});
    void EnqueueMultipleObjectiveEvent(const std::string& objectiveName, Values values = {}, Texts parameters = {});
    void EnqueueRewardedAdEvent(double price, const Texts& parameters);
    void EnqueueInterstitialAdEvent(double price, const Texts& parameters);
    void EnqueueBannerAdEvent(double price);
    void EnqueueResourceEvent(eResourceEventType eventType, double amount, const std::string& resource,
                              Texts eventParams = {});
    void EnqueueCustomEvent(std::string eventName, const Texts& eventParams, Values eventValues);
    void EnqueueErrorEvent(const std::string& errorMessage, const std::string& stackTrace,
                           const std::string& errorType);

private:
    std::optional<BiGameEventModel> Make(std::string name, const Texts& parameters, Values values) const;
    double SessionCount() const;

    Injected<IBiGameEventSystem> _biGameEventSystem;
    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<CoreServerSettings> _coreServerSettings;
};

} // namespace Velkaro::Core
