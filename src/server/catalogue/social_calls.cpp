#include "server/catalogue/social_calls.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

// A collection among the parameters goes with the name of its type, as a record does.
void Friends::CallRemove::SetNicks(const std::vector<std::string>& nicks) {
    AddParameter("nicks", Json::MakeObject({{"$type", "string[]"}, {"$values", ToJson(nicks)}}));
}

void CallGetHistory::Describe(Type<CallGetHistory>& type) {
    type.Base<CallBase>();
    type.Field<&CallGetHistory::chat_history>("chat_history");
}

} // namespace Velkaro::Core
