/*
 * Maps the account's members to their names in the data and keeps the resource amounts. Other
 * members are bound directly, while resources pass through a pair of methods, because each amount
 * is an observable object in memory and a plain number in JSON. Merging and direct setting end in
 * the same method, which keeps existing observables in place.
 */
#include "model/user_model.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void UserModel::SocialNetworkData::Describe(Type<SocialNetworkData>& type) {
    type.Field<&SocialNetworkData::id>("id");
    type.Field<&SocialNetworkData::social_network>("social_network");
    type.Field<&SocialNetworkData::real_name>("real_name");
    type.Field<&SocialNetworkData::email>("email");
    type.Field<&SocialNetworkData::extra>("extra");
}

// Each string is the key in the data, so a member can be renamed but its string must stay as it
// is, spelling included.
void UserModel::Describe(Type<UserModel>& type) {
    type.Field<&UserModel::funnel>("funnel");
    type.Field<&UserModel::id_user>("id_user");
    type.Field<&UserModel::clanId>("clanId");
    type.Field<&UserModel::clanName>("clanName");
    type.Field<&UserModel::clanVisuals>("clanVisuals");
    type.Field<&UserModel::clanLeaveDate>("clanLeaveDate");
    type.Field<&UserModel::clanExpelDate>("clanExpelDate");
    type.Field<&UserModel::nick>("nick");
    type.Field<&UserModel::device>("device");
    type.Field<&UserModel::data>("data");
    type.Field<&UserModel::last_attack_recieved>("last_attack_recieved");
    type.Field<&UserModel::shield_until>("shield_until");
    type.Property<&UserModel::WriteResources, &UserModel::MergeResources>("resources");
    type.Field<&UserModel::elo>("elo");
    type.Field<&UserModel::social_network_data>("social_network_data");
    type.Field<&UserModel::isfirstSessionOfDay>("isfirstSessionOfDay");
    type.Field<&UserModel::isTutorialRunning>("isTutorialRunning");
    type.Field<&UserModel::currentTutorialId>("currentTutorialId");
    type.Field<&UserModel::first_session>("first_session");
    type.Field<&UserModel::arena_rank>("arena_rank");
    type.Field<&UserModel::data_save_time>("data_save_time");
    type.Field<&UserModel::test_ab_current>("test_ab_current");
    type.Field<&UserModel::test_ab_current_variant>("test_ab_current_variant");
    type.Field<&UserModel::test_ab_data_variant>("test_ab_data_variant");
    type.Field<&UserModel::AfAdsetId>("AfAdsetId");
    type.Field<&UserModel::IsRetargeting>("IsRetargeting");
    type.Field<&UserModel::ServerAppsflyerId>("ServerAppsflyerId");
    type.Field<&UserModel::MediaSource>("MediaSource");
    type.Field<&UserModel::Campaign>("Campaign");
    type.Field<&UserModel::AdSet>("AdSet");
    type.Field<&UserModel::AfChannel>("AfChannel");
    type.Field<&UserModel::AfAdType>("AfAdType");
    type.Field<&UserModel::AdvertisingId>("AdvertisingId");
}

int UserModel::ResourceAmount(const std::string& id) const {
    const auto* amount = FindValue(_resources, id);
    return amount ? (*amount)->Get() : 0;
}

void UserModel::SetResourceAmount(const std::string& id, int amount) {
    // Changes the observable that is already there, since observers are attached to that object; a
    // replacement would leave them listening to the old one.
    if (const auto known = ValueOr(_resources, id))
        known->Set(amount);
    else
        _resources[id] = std::make_shared<Observable<int>>(amount);
}

std::string UserModel::player_tag_1() const {
    // Both parts are needed: "shop" and "b" give "shop/b", while a test without a variant gives
    // "default".
    if (test_ab_current.empty() || test_ab_current_variant.empty())
        return "default";
    return test_ab_current + "/" + test_ab_current_variant;
}

Json UserModel::WriteResources() const {
    // Starts as an object, so a player without resources still yields an empty object.
    Json amounts = Json::MakeObject();
    for (const auto& [id, amount] : _resources)
        amounts[id] = amount->Get();
    return amounts;
}

// Resources that the source leaves out keep their amounts: gold 5 and gems 2, merged with gold 7,
// give gold 7 and gems 2.
void UserModel::MergeResources(const Json& source) {
    for (const auto& [id, amount] : FromJson<OrderedMap<std::string, int>>(source))
        SetResourceAmount(id, amount);
}

} // namespace Velkaro::Core
