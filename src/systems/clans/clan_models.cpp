/*
 * Ties the clan records to their JSON keys and answers the lookups that need a search through a
 * clan's record. Members are held by interface, so the converter here picks the concrete type when
 * it reads and finds it again by a cast when it writes.
 */
#include "systems/clans/clan_models.h"

#include "engine/reflect/reader.h"
#include "engine/reflect/type.h"

namespace Velkaro::Core {

// The member's key is "Id" with a capital, while the clan's own is "id". These strings are the
// names in the JSON, so renaming a field must leave them alone.
void ClanMember::Describe(Type<ClanMember>& type) {
    type.Field<&ClanMember::_id>("Id");
    type.Field<&ClanMember::_nick>("nick");
    type.Field<&ClanMember::_elo>("elo");
    type.Field<&ClanMember::_level>("level");
}

void ClanMemberJsonCreationConverter::Read(std::shared_ptr<IClanMember>& value, const Json& source, Reader& reader) {
    if (source.IsNull()) {
        value.reset();
        return;
    }
    // Reads into a fresh object and hands it over last. A holder of the previous member keeps its
    // old values, and an exception during the read leaves `value` as it was.
    auto member = std::make_shared<ClanMember>();
    reader.ReadMembers(Reflect(*member), source);
    value = std::move(member);
}

Json ClanMemberJsonCreationConverter::Write(const std::shared_ptr<IClanMember>& value) {
    // The cast gives null for a null pointer and for another implementation of `IClanMember`
    // alike; both are written as an empty `Json`.
    const auto member = std::dynamic_pointer_cast<ClanMember>(value);
    return member ? WriteMembers(Reflect(*member), false) : Json();
}

void ClanDynamicModel::Describe(Type<ClanDynamicModel>& type) {
    type.Field<&ClanDynamicModel::id>("id");
    type.Field<&ClanDynamicModel::name>("name");
    type.Field<&ClanDynamicModel::description>("description");
    type.Field<&ClanDynamicModel::leaderId>("leaderId");
    type.Field<&ClanDynamicModel::members>("members");
    type.Field<&ClanDynamicModel::visuals>("visuals");
    type.Field<&ClanDynamicModel::score>("score");
    type.Field<&ClanDynamicModel::maxMembers>("maxMembers");
    type.Field<&ClanDynamicModel::countryCode>("countryCode");
    type.Field<&ClanDynamicModel::membersCount>("membersCount");
}

std::shared_ptr<IClanMember> Clan::Leader() const {
    // Compares the member's own id, not the map's key, and passes over null entries.
    for (const auto& [id, member] : _data->members)
        if (member && member->Id() == _data->leaderId)
            return member;
    return nullptr;
}

std::vector<std::shared_ptr<IClanMember>> Clan::Members() const {
    std::vector<std::shared_ptr<IClanMember>> members;
    // Null entries are copied too, so callers test each pointer, as `ClanSystem::IsMember` does.
    for (const auto& [id, member] : _data->members)
        members.push_back(member);
    return members;
}

std::optional<std::string> Clan::GetVisualValue(const std::string& elementId) const {
    // Tells a missing element from an empty one: the first gives no value, the second an empty
    // string.
    const std::string* value = FindValue(_data->visuals, elementId);
    return value ? std::optional(*value) : std::nullopt;
}

std::string FromErrorToString(EClanOperationError error) {
    using enum EClanOperationError;
    // There is no default case. A server code that matches no enumerator, such as 5, falls through
    // to the last return.
    switch (error) {
    case ServerException: return "SERVER_EXCEPTION";
    case None: return "NONE";
    case InvalidName: return "INVALID_NAME";
    case NameAlreadyInUse: return "NAME_ALREADY_IN_USE";
    case NotEnoughLevel: return "NOT_ENOUGH_LEVEL";
    case NotEnoughResources: return "NOT_ENOUGH_RESOURCES";
    case AlreadyInClan: return "ALREADY_IN_CLAN";
    case ExitDelayNotExpired: return "EXIT_DELAY_NOT_EXPIRED";
    case NotInClan: return "NOT_IN_CLAN";
    case NotEnoughPermissions: return "NOT_ENOUGH_PERMISSIONS";
    case NoClanFound: return "NO_CLAN_FOUND";
    case MemberLimitReached: return "MEMBER_LIMIT_REACHED";
    // Spelt as the peers expect it.
    case ServerUnknownError: return "SERVER_UNKOWN_ERROR";
    }
    return "UNKNOWN_ERROR";
}

} // namespace Velkaro::Core
