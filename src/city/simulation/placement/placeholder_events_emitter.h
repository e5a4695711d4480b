/*
 * Declares the interface for those who follow the ghost's moves, and the singleton that reports to
 * them. Listeners join through AddObserver and are called from OnPlaceholderMoved. The list is
 * emptied both on initializing and on disposing, so a registration lasts for one such span at
 * most.
 */
#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton.h"

namespace Velkaro::Kelm {

/// It must be an `Object`.
class IPlaceholderObserver {
public:
    virtual ~IPlaceholderObserver() = default;
    /// `currentZoneId` is a template id.
    virtual void OnPlaceholderMoved(const std::string& currentZoneId, Vec2Int gridPosition) = 0;
};

class UISystem;

/// Tells that the ghost has gone to another cell.
class PlaceholderEventsEmitter : public Core::Singleton<PlaceholderEventsEmitter> {
public:
    static void Describe(Type<PlaceholderEventsEmitter>& type);

    void AddObserver(Ref<IPlaceholderObserver> observer) { _observers.AddOnce(std::move(observer)); }
    void RemoveObserver(const Ref<IPlaceholderObserver>& observer) { _observers.Remove(observer); }
    void OnPlaceholderMoved(const std::string& currentZoneId, Vec2Int gridPosition);

private:
    // An observer added before initialization is dropped here, so it has to register afterwards.
    void InitializeInternal() override { _observers.Clear(); }
    void DisposeInternal() override { _observers.Clear(); }

    Injected<Core::ISoundService> _soundService;
    ObserverList<IPlaceholderObserver> _observers;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
