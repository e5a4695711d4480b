#pragma once

#include "engine/container/injected.h"
#include "engine/core/object.h"
#include "engine/scene/installer.h"
#include "survival/economy/money_cache/money_cache.h"

#include <any>

namespace Velkaro::Drovane {

class EventsService;
class IFlyingRewards;
class ISurvivalScreens;

/// Holds the level's money until the main menu, where it flies into the header. What the server has credited leaves
/// the cache at once, so a payout is made once however its flight ends, and money found meanwhile stays; a refused
/// credit keeps its money for the next main menu.
class MoneyCacheSystem final : public Object, public IMoneyCacheSystem {
public:
    static void Describe(Type<MoneyCacheSystem>& type);

    ~MoneyCacheSystem() override;

    int Cache() const override { return _cache; }
    void AddToCache(int amount) override { _cache += amount; }
    void ClearCache() override { _cache = 0; }

private:
    void OnInjected();
    void OnMainMenuEntered(const std::any& payload);
    void PayOut();
    void RefreshHeader();

    Injected<ISurvivalScreens> _uiSystem;
    Injected<IFlyingRewards> _flyingRewards;
    Injected<EventsService> _events;
    int _cache = 0;
    /// Sent to the server and not yet answered; not paid again meanwhile.
    int _pending = 0;
    bool _isSubscribed = false;
};

class MoneyCacheResourcesService final : public IMoneyCacheResourcesService {
public:
    static void Describe(Type<MoneyCacheResourcesService>& type);

    void AddMoney(int amount) override;

private:
    Injected<IFlyingRewards> _flyingRewards;
};

class MoneyCacheDomainInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class MoneyCacheServicesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class MoneyCacheUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

class MoneyCacheModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
