#pragma once

#include "engine/container/injected.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton.h"
#include "server/fwd.h"

namespace Velkaro::Kelm {

class GameStaticModel;
class IKelmZonesSystem;
class InnovationController;

class GAAnalyticsUseCases;
class UISystem;

/// What follows from an unlocked innovation: its sound, its bonuses, a save, fresh menus and its analytics event.
class InnovationsEventsEmitter : public Core::Singleton<InnovationsEventsEmitter> {
public:
    static void Describe(Type<InnovationsEventsEmitter>& type);

    static constexpr std::string_view ANY_ZONE = "ANY";

    void OnInnovationUnlocked(const InnovationController& innovation);
    /// Has the zones that its bonuses concern rebuild their modifiers. Other locks are asked anew each time.
    void TryRefreshUnlocks(const InnovationController& innovation);

private:
    void RefreshZonesOfBonus(const std::string& bonusId);

    Injected<Core::ISoundService> _soundService;
    Injected<GameStaticModel> _gameStaticModel;
    Injected<Core::ISaveService> _saveService;
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<UISystem> _uiSystem;
    Injected<GAAnalyticsUseCases> _gaAnalyticsUseCases;
};

} // namespace Velkaro::Kelm
