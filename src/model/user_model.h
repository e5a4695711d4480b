#pragma once

#include "engine/core/observable.h"
#include "engine/core/ordered_map.h"
#include "kernel/mvc/model.h"
#include "kernel/restart/restart_manager.h"

#include <string>

namespace Velkaro::Core {

/// The player's account as the server keeps it. Every reply that carries a "player" is merged into it.
class UserModel : public Object, public IModel, public ITutorialState {
public:
    struct SocialNetworkData {
        static void Describe(Type<SocialNetworkData>& type);

        std::string id;
        std::string social_network;
        std::string real_name;
        std::string email;
        std::string extra;
    };

    using ResourceAmounts = OrderedMap<std::string, std::shared_ptr<Observable<int>>>;

    static void Describe(Type<UserModel>& type);

    std::string Id() const override { return id_user; }
    /// Only the server names the user.
    void SetId(std::string) override {}

    /// An amount keeps its observers for as long as the model lives.
    const ResourceAmounts& Resources() const { return _resources; }
    /// 0 for an unknown id.
    int ResourceAmount(const std::string& id) const;
    void SetResourceAmount(const std::string& id, int amount);

    const std::string& LastAttackRecieved() const { return last_attack_recieved; }
    const std::string& ShieldUntil() const { return shield_until; }
    bool IsUserModelLinked() const { return !social_network_data.empty(); }
    bool IsTutorialRunning() const override { return isTutorialRunning; }
    /// "test/variant" of the running A/B test, or "default".
    std::string player_tag_1() const;

    /// The player's place in the sales funnel.
    int funnel = -1;
    std::string id_user;
    std::string clanId;
    std::string clanName;
    OrderedMap<std::string, std::string> clanVisuals;
    int clanLeaveDate = 0;
    int clanExpelDate = 0;
    Observable<std::string> nick;
    std::string device;
    std::string data;
    std::string last_attack_recieved;
    std::string shield_until;
    Observable<int> elo;
    OrderedMap<std::string, SocialNetworkData> social_network_data;
    bool isfirstSessionOfDay = false;
    bool isTutorialRunning = false;
    std::string currentTutorialId;
    int first_session = 0;
    std::string arena_rank = "notRanked";
    int data_save_time = 0;
    std::string test_ab_current;
    std::string test_ab_current_variant;
    std::string test_ab_data_variant;

    // Where the install came from, as the server reports it.
    std::string AfAdsetId;
    std::string IsRetargeting;
    std::string ServerAppsflyerId;
    std::string MediaSource;
    std::string Campaign;
    std::string AdSet;
    std::string AfChannel;
    std::string AfAdType;
    std::string AdvertisingId;

private:
    Json WriteResources() const;
    void MergeResources(const Json& source);

    ResourceAmounts _resources;
};

} // namespace Velkaro::Core
