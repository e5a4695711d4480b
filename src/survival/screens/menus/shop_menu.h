#pragma once

#include "engine/container/injected.h"
#include "kernel/settings/project_wide_settings.h"
#include "modules/menus/menu.h"
#include "modules/resources/resource_controller.h"
#include "survival/screens/widgets/shop_widgets.h"

#include <optional>

namespace Velkaro::Core {
class IPurchasesSystem;
}
namespace Velkaro::Prototype {
class BasicButton;
class IResourcesSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

class ConsumablesPackShopWidgetPool;
class DrovaneUISystem;
class InfiniteLivesAndConsumablesPackShopWidgetPool;
class MoneyShopWidgetPool;

VELKARO_ENUM(eShopEntryType, Money = 0, ConsumablesPack = 1, InfiniteLivesAndConsumablesPack = 2);

/// One offer of the shop. `id` is an in-app or an in-game offer of the game data, `cost` the price text on its card.
struct ShopEntryData {
    static void Describe(Type<ShopEntryData>& type);

    std::string id;
    int cost = 0;
    eShopEntryType type = eShopEntryType::Money;
    bool isSpecial = false;
    bool oneTimePurchase = false;
    std::string nameText;
    std::string bandText;
    int moneyAmount = 0;
    int consumableAmount = 0;
    int infiniteLivesTime = 0;
};

/// The catalogue of the shop, in the order its cards show.
class ShopSettings final : public Core::ProjectWideSettings<ShopSettings> {
public:
    static void Describe(Type<ShopSettings>& type);

    const std::vector<ShopEntryData>& ShopEntries() const { return shopEntries; }
    std::vector<ShopEntryData> Find(eShopEntryType type) const;
    /// None when no entry has exactly that id.
    const ShopEntryData* Find(std::string_view id) const;

    std::vector<ShopEntryData> shopEntries;
};

/// Buying what the shop lists, and its cards' models.
class IShopMenuService {
public:
    virtual ~IShopMenuService() = default;

    /// Behind the wait popup, which the purchase's outcome closes.
    virtual void PurchaseInApp(const std::string& inAppId) = 0;
    virtual void PurchaseInGame(const std::string& inGameId) = 0;
    /// In catalogue order; none for an entry of no known kind.
    virtual std::vector<std::shared_ptr<ShopCardUIModel>> GenerateUIModels() = 0;
};

class ShopMenuService final : public IShopMenuService {
public:
    static void Describe(Type<ShopMenuService>& type);

    void PurchaseInApp(const std::string& inAppId) override;
    void PurchaseInGame(const std::string& inGameId) override;
    std::vector<std::shared_ptr<ShopCardUIModel>> GenerateUIModels() override;

private:
    Injected<Core::IPurchasesSystem> _purchasesSystem;
    Injected<DrovaneUISystem> _uiSystem;
};

/// The shop: money packs, consumables packs and packs of unlimited lives, as cards rebuilt from the catalogue at every
/// change of any resource.
class ShopMenu : public Prototype::Menu, public Prototype::IResourceObserver, public IPurchaseWidgetEventsListener {
public:
    static void Describe(Type<ShopMenu>& type);

    void Refresh() override;
    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;
    void OnBuyButtonClicked(ePurchaseType purchaseType, const std::shared_ptr<IPurchaseWidgetModel>& model) override;

    /// Spawned now, in the order of the pools and, in each, of the catalogue.
    std::vector<BaseShopWidget*> Cards() const;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void OnCloseClicked() { OnCloseButtonClicked(); }

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IShopMenuService> _shopMenuService;
    Ref<ScrollView> _scrollView;
    Ref<ConsumablesPackShopWidgetPool> _consumablesPackPool;
    Ref<InfiniteLivesAndConsumablesPackShopWidgetPool> _infiniteLivesAndConsumablesPackPool;
    Ref<MoneyShopWidgetPool> _moneyPool;
    Ref<Prototype::BasicButton> _closeButton;
};

} // namespace Velkaro::Drovane
