#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "modules/fwd.h"
#include "presentation/tutorials/tutorial_controller.h"

namespace Velkaro::Kelm {

class ILocalQuestsSystem;
class InnovationsSystem;
class UISystem;

/// One of the city's scripted tutorials. One of the conditions below stands beside it.
class KelmTutorialController final : public Core::TxtTutorialController {};

// A tutorial whose innovation, quest, region or cell the game data lacks never starts.

/// The first camp.
class InitialTutorialConditions final : public Core::TutorialConditions {
public:
    static void Describe(Type<InitialTutorialConditions>& type);

    bool ShouldBeCompleted() override;
    bool ShouldStart() override { return true; }

private:
    Injected<IKelmZonesSystem> _zonesSystem;
};

/// A second camp, once gathering is known.
class BerriesTutorialConditions final : public Core::TutorialConditions {
public:
    static void Describe(Type<BerriesTutorialConditions>& type);

    bool ShouldBeCompleted() override;
    bool ShouldStart() override;

private:
    Injected<InnovationsSystem> _innovationsSystem;
    Injected<UISystem> _uiSystem;
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<KelmZonesUseCases> _zonesUseCases;
};

/// A second house, once the first is full.
class HousingsTutorialConditions final : public Core::TutorialConditions {
public:
    static void Describe(Type<HousingsTutorialConditions>& type);

    bool ShouldBeCompleted() override;
    bool ShouldStart() override;

private:
    Injected<UISystem> _uiSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<KelmZonesUseCases> _zonesUseCases;
};

/// The first innovation. Unlike the others, it starts inside a menu.
class InnovationsTutorialConditions final : public Core::TutorialConditions {
public:
    static void Describe(Type<InnovationsTutorialConditions>& type);

    bool ShouldBeCompleted() override;
    bool ShouldStart() override;

private:
    Injected<InnovationsSystem> _innovationsSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<UISystem> _uiSystem;
};

/// A camp's second level.
class LevelUpTutorialConditions final : public Core::TutorialConditions {
public:
    static void Describe(Type<LevelUpTutorialConditions>& type);

    bool ShouldBeCompleted() override;
    bool ShouldStart() override;

private:
    Injected<UISystem> _uiSystem;
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<ILocalQuestsSystem> _localQuestsSystem;
};

/// Claiming the first quest.
class QuestsTutorialConditions final : public Core::TutorialConditions {
public:
    static void Describe(Type<QuestsTutorialConditions>& type);

    bool ShouldBeCompleted() override;
    bool ShouldStart() override;

private:
    Injected<UISystem> _uiSystem;
    Injected<ILocalQuestsSystem> _localQuestsSystem;
};

/// The first camp's second rank. It starts only for the cell that its script points at, yet any camp ends it.
class RankUpTutorialConditions final : public Core::TutorialConditions {
public:
    static void Describe(Type<RankUpTutorialConditions>& type);

    bool ShouldBeCompleted() override;
    bool ShouldStart() override;

private:
    Injected<UISystem> _uiSystem;
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<KelmZonesUseCases> _zonesUseCases;
};

class RegionsSystem;

/// The second region. Only its script ends it.
class RegionsTutorialConditions final : public Core::TutorialConditions {
public:
    static void Describe(Type<RegionsTutorialConditions>& type);

    bool ShouldBeCompleted() override { return false; }
    bool ShouldStart() override;

private:
    Injected<UISystem> _uiSystem;
    Injected<RegionsSystem> _regionsSystem;
};

} // namespace Velkaro::Kelm
