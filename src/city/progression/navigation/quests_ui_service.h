#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "kernel/singletons/singleton.h"

#include <string>

namespace Velkaro::Kelm {

class NavigationUseCases;
class UISystem;

/// Leads from a quest to where its goal can be advanced.
class QuestsUIService : public Core::Singleton<QuestsUIService> {
public:
    static void Describe(Type<QuestsUIService>& type);

    /// Closes the quests menu first.
    void GoToQuestGoal(const std::string& goal, int value);

private:
    void Navigate(const std::string& goal, int value);
    void GoToZoneGoal(const std::string& goal, int value);

    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<UISystem> _uiSystem;
    Injected<NavigationUseCases> _navigationUseCases;
};

} // namespace Velkaro::Kelm
