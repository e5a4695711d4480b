/*
 * Declares a component whose methods hand each request to one of two injected services and keep no
 * state of their own.
 */
#pragma once

#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace Velkaro::Kelm {

// Forward declarations are enough, since the header names these classes only inside Injected.
class NavigationUseCases;
class QuestsUIService;

/// Lets a developer trigger each shortcut by hand.
class NavigationHacks : public Component {
public:
    static void Describe(Type<NavigationHacks>& type);

    void NavigationToFeature(const std::string& feature);
    void NavigationToResource(const std::string& resource);
    // `amount` is passed on as it is and takes no part in the statistic id.
    void QuestGoalSearch_ZoneTierBuilt(const std::string& zoneType, int tier, int amount);
    void QuestGoalSearch_ZoneLevelBuilt(const std::string& zoneType, int level, int amount);

private:
    Injected<NavigationUseCases> _navigationUseCases;
    Injected<QuestsUIService> _questsUIService;
};

} // namespace Velkaro::Kelm
