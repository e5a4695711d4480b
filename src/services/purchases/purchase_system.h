#pragma once

#include "engine/scene/installer.h"
#include "systems/store/store_systems.h"

namespace Velkaro::Core {

class IGameStaticModel;

/// Buying by id, for a game's shop. The outcome comes later, to the game's `IPurchasesEventsEmitter`.
class IPurchasesSystem {
public:
    virtual ~IPurchasesSystem() = default;

    virtual void PurchaseInApp(const std::string& inAppId) = 0;
    virtual void PurchaseInGame(const std::string& inGameId) = 0;
    /// Asks the store what is owned. Nothing is granted: the server has kept all that was.
    virtual void RestorePurchases() = 0;
};

class IPurchasesEventsEmitter {
public:
    virtual ~IPurchasesEventsEmitter() = default;

    virtual void OnPurchaseInAppCancel(const InAppStaticModel& inApp) = 0;
    /// Null for an id that the game data lacks.
    virtual void OnPurchaseInAppError(const InAppStaticModel* inApp) = 0;
    virtual void OnPurchaseInAppSuccess(const InAppStaticModel& inApp) = 0;
    virtual void OnPurchaseInGameCancel(const InGameStaticModel& inGame) = 0;
    virtual void OnPurchaseInGameError(const InGameStaticModel& inGame) = 0;
    virtual void OnPurchaseInGameSuccess(const InGameStaticModel& inGame) = 0;
};

class PurchaseSystem : public Object, public IPurchasesSystem {
public:
    static constexpr const char* SHOP_CONTEXT = "Shop";

    static void Describe(Type<PurchaseSystem>& type);

    void PurchaseInApp(const std::string& inAppId) override;
    void PurchaseInGame(const std::string& inGameId) override;
    void RestorePurchases() override;

private:
    void ReportInApp(const InAppStaticModel* inApp, PURCHASE_RESULT result);
    void ReportInGame(const InGameStaticModel& inGame, PURCHASE_RESULT result);

    Injected<IGameStaticModel> _gameStaticModel;
    Injected<IInAppSystem> _inAppSystem;
    Injected<INativeInAppSystem> _nativeInAppSystem;
    Injected<IInGameSystem> _inGameSystem;
    Injected<IPurchasesEventsEmitter> _emitter;
};

/// Marks the module's object in a scene, and does nothing.
class PurchaseShortcuts : public Component {};

/// For the container that holds the game's emitter.
class PurchasesModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<PurchaseSystem>().As<IPurchasesSystem>(); }
};

} // namespace Velkaro::Core
