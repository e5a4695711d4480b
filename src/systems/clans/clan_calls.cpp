#include "systems/clans/clan_calls.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

// A collection among the parameters goes with the name of its type, as a record does.
void CallClanBase::SetVisuals(const ClanVisuals& visuals) {
    Json parameter = Json::MakeObject({{"$type", "map<string, string>"}});
    for (const auto& [element, value] : visuals)
        parameter[element] = value;
    AddParameter("visuals", std::move(parameter));
}

void CallFindClansBase::Describe(Type<CallFindClansBase>& type) {
    type.Base<CallBase>();
    type.Field<&CallFindClansBase::clanIds>("clanIds");
}

} // namespace Velkaro::Core
