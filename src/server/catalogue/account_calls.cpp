#include "server/catalogue/account_calls.h"

#include "engine/reflect/type.h"
#include "model/user_model.h"

namespace Velkaro::Core {

void CallUserUpdateToken::Describe(Type<CallUserUpdateToken>& type) {
    type.Base<CallBase>();
    type.Field<&CallUserUpdateToken::session>("session");
}

void CallUserUpdateToken::OnInject() {
    AddParameterOnce("id_user", _player->id_user);
    AddSession();
    AddParameterOnce("platform", "ANDROID");
}

void CallCheckLink::Describe(Type<CallCheckLink>& type) {
    type.Base<CallBase>();
    type.Field<&CallCheckLink::player>("player");
    type.Field<&CallCheckLink::playerLevel>("playerLevel");
}

} // namespace Velkaro::Core
