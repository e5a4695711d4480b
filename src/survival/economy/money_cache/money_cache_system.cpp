/*
 * Pays the cached money out as a flying reward when the main menu is entered. Money in flight is
 * counted as pending and leaves the cache only once the reward reports it credited. The separate
 * resources service sends money the same way but never touches the cache.
 */
#include "survival/economy/money_cache/money_cache_system.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/window/screen.h"
#include "survival/world/events/events_service.h"
#include "survival/world/ports/survival_screens.h"

#include <algorithm>

namespace Velkaro::Drovane {

namespace {

// Dividing by a float keeps the half pixel of an odd size: a width of 1365 gives 682.5.
Vec2 ScreenCentre() {
    return {Screen::Width() / 2.f, Screen::Height() / 2.f};
}

} // namespace

void MoneyCacheSystem::Describe(Type<MoneyCacheSystem>& type) {
    type.InjectOptional<&MoneyCacheSystem::_uiSystem>();
    type.InjectOptional<&MoneyCacheSystem::_flyingRewards>();
    type.Inject<&MoneyCacheSystem::_events>();
    type.AfterInject<&MoneyCacheSystem::OnInjected>();
}

void MoneyCacheSystem::OnInjected() {
    // A repeated injection must not subscribe the handler twice.
    if (_isSubscribed)
        return;
    _events->Subscribe(GameplayEvents::MAIN_MENU_ENTERED, {this, &MoneyCacheSystem::OnMainMenuEntered});
    _isSubscribed = true;
}

// The bus outlives the game scene.
MoneyCacheSystem::~MoneyCacheSystem() {
    if (EventsService* events = _events.Get())
        events->UnsubscribeAll(*this);
}

void MoneyCacheSystem::OnMainMenuEntered(const std::any&) {
    PayOut();
}

void MoneyCacheSystem::PayOut() {
    // Only money not yet in flight is sent: with 70 cached and 50 pending, 20 goes out.
    const int amount = _cache - _pending;
    if (amount <= 0 || !_flyingRewards)
        return;
    RefreshHeader();
    // Counted before the send, so that a payout entered during it cannot offer the same money
    // again.
    _pending += amount;
    const Vec2 centre = ScreenCentre();
    // The callbacks test their reference because they may run after this system is gone.
    const auto refresh = [self = Ref(this)] {
        if (self)
            self->RefreshHeader();
    };
    _flyingRewards->SendRewardFlyingFromUI(eResource::money, amount, centre.x, centre.y, refresh, refresh,
                                           [self = Ref(this), amount](bool credited) {
                                               if (!self)
                                                   return;
                                               self->_pending -= amount;
                                               // An uncredited reward stays cached, and the next
                                               // menu entry sends it again. The floor covers a
                                               // cache that shrank during the flight: 30 left less
                                               // 50 credited gives 0.
                                               if (credited)
                                                   self->_cache = std::max(0, self->_cache - amount);
                                           });
}

void MoneyCacheSystem::RefreshHeader() {
    if (_uiSystem)
        _uiSystem->RefreshHeader();
}

void MoneyCacheResourcesService::Describe(Type<MoneyCacheResourcesService>& type) {
    type.InjectOptional<&MoneyCacheResourcesService::_flyingRewards>();
}

void MoneyCacheResourcesService::AddMoney(int amount) {
    if (!_flyingRewards)
        return;
    // No callbacks are passed, so nothing here follows whether the money was credited.
    const Vec2 centre = ScreenCentre();
    _flyingRewards->SendRewardFlyingFromUI(eResource::money, amount, centre.x, centre.y, {}, {});
}

void MoneyCacheDomainInstaller::InstallBindings(Container& container) {
    container.Bind<MoneyCacheSystem>().As<IMoneyCacheSystem>();
}

void MoneyCacheServicesInstaller::InstallBindings(Container& container) {
    container.Bind<MoneyCacheResourcesService>().As<IMoneyCacheResourcesService>();
}

void MoneyCacheModuleInstaller::InstallBindings(Container& container) {
    MoneyCacheDomainInstaller().InstallBindings(container);
    MoneyCacheServicesInstaller().InstallBindings(container);
    MoneyCacheUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
