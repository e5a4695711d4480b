/*
 * Turns the funnel number in the user model into a name from the configured list. The number is
 * read afresh at each question, so a change in the model shows at once.
 */
#include "server/analytics/funnel_system.h"

#include "engine/reflect/type.h"
#include "model/user_model.h"

namespace Velkaro::Core {

void FunnelSettings::Describe(Type<FunnelSettings>& type) {
    type.Field<&FunnelSettings::funnelNames>("funnelNames");
}

void FunnelSystem::Describe(Type<FunnelSystem>& type) {
    type.Inject<&FunnelSystem::_settings>();
    type.Inject<&FunnelSystem::_userModel>();
}

bool FunnelSystem::HasFunnel() const {
    // With three names, 0 to 2 are funnels, while -1 and 3 are none. The signed size keeps a
    // negative number from being converted to a huge unsigned one.
    return _userModel->funnel >= 0 && _userModel->funnel < std::ssize(_settings->funnelNames);
}

std::string FunnelSystem::FunnelId() const {
    return HasFunnel() ? _settings->funnelNames[_userModel->funnel] : "";
}

void FunnelSystemInstaller::Describe(Type<FunnelSystemInstaller>& type) {
    type.Field<&FunnelSystemInstaller::_settings>("settings");
}

void FunnelSystemInstaller::InstallBindings(Container& container) {
    // Binds a copy, which no longer follows the installer's own field.
    container.BindInstance(std::make_shared<FunnelSettings>(_settings));
    container.Bind<FunnelSystem>().As<IFunnelSystem>();
}

} // namespace Velkaro::Core
