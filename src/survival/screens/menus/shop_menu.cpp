/*
 * Turns the shop's catalogue into cards and sends their buy clicks to the purchases system.
 * ShopSettings holds the entries, ShopMenuService makes one model slot per entry, and
 * ShopMenu::Refresh spawns a card for each model from the pool of its kind. The menu makes itself
 * the listener of those cards, and a click comes back with the purchase model whose id is then
 * bought. Cards live only until the next Refresh, which any observed resource change triggers.
 */
#include "survival/screens/menus/shop_menu.h"

#include "engine/reflect/type.h"
#include "engine/ui/scroll_view.h"
#include "modules/buttons/basic_button.h"
#include "modules/resources/resources_system.h"
#include "services/purchases/purchase_system.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/popup_menus.h"

namespace Velkaro::Drovane {

void ShopEntryData::Describe(Type<ShopEntryData>& type) {
    type.Field<&ShopEntryData::id>("id");
    type.Field<&ShopEntryData::cost>("cost");
    type.Field<&ShopEntryData::type>("type");
    type.Field<&ShopEntryData::isSpecial>("isSpecial");
    type.Field<&ShopEntryData::oneTimePurchase>("oneTimePurchase");
    type.Field<&ShopEntryData::nameText>("nameText");
    type.Field<&ShopEntryData::bandText>("bandText");
    type.Field<&ShopEntryData::moneyAmount>("moneyAmount");
    type.Field<&ShopEntryData::consumableAmount>("consumableAmount");
    type.Field<&ShopEntryData::infiniteLivesTime>("infiniteLivesTime");
}

void ShopSettings::Describe(Type<ShopSettings>& type) {
    type.Field<&ShopSettings::shopEntries>("shopEntries");
}

// Returns copies in catalogue order, empty when no entry has the type; changing them leaves the
// catalogue as it is.
std::vector<ShopEntryData> ShopSettings::Find(eShopEntryType type) const {
    std::vector<ShopEntryData> entries;
    for (const ShopEntryData& entry : shopEntries)
        if (entry.type == type)
            entries.push_back(entry);
    return entries;
}

// The first match wins if an id is listed twice. The pointer leads into shopEntries itself, so it
// must not be kept across a change to that vector.
const ShopEntryData* ShopSettings::Find(std::string_view id) const {
    for (const ShopEntryData& entry : shopEntries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

void ShopMenuService::Describe(Type<ShopMenuService>& type) {
    type.Inject<&ShopMenuService::_purchasesSystem>();
    type.Inject<&ShopMenuService::_uiSystem>();
}

// With a wait popup, the purchase starts only once showing it has completed; without one it starts
// at once.
void ShopMenuService::PurchaseInApp(const std::string& inAppId) {
    Prototype::Menu* wait = _uiSystem->waitForServerPopupMenu.Get();
    if (!wait)
        return _purchasesSystem->PurchaseInApp(inAppId);
    // The callback may run after this method has returned, so it holds its own copy of the id
    // instead of the caller's reference. The purchases system is captured as a plain pointer and
    // has to outlive the callback.
    _uiSystem->ShowMenu(*wait).OnComplete(
        {Unowned, [purchases = _purchasesSystem.Get(), inAppId] { purchases->PurchaseInApp(inAppId); }});
}

void ShopMenuService::PurchaseInGame(const std::string& inGameId) {
    _purchasesSystem->PurchaseInGame(inGameId);
}

// Without settings the result is empty and the shop shows no cards. Otherwise it has as many
// elements as the catalogue, some of which may be null.
std::vector<std::shared_ptr<ShopCardUIModel>> ShopMenuService::GenerateUIModels() {
    std::vector<std::shared_ptr<ShopCardUIModel>> models;
    const std::shared_ptr<ShopSettings> settings = ShopSettings::GetSettings();
    if (!settings)
        return models;
    for (const ShopEntryData& entry : settings->ShopEntries()) {
        auto purchase = std::make_shared<PlaceholderPurchaseWidgetModel>();
        purchase->id = entry.id;
        // The cost becomes bare digits, with no currency sign or separator: 1500 gives "1500".
        purchase->price = std::to_string(entry.cost);
        std::shared_ptr<ShopCardUIModel> model;
        // Each case copies only the fields its card kind uses. The braces keep the locals apart,
        // since two cases declare a pack. A new entry type needs a case here and a branch in
        // ShopMenu::Refresh, or its entries get no card.
        switch (entry.type) {
        case eShopEntryType::Money: {
            auto money = std::make_shared<MoneyShopUIModel>();
            money->amount = entry.moneyAmount;
            model = money;
            break;
        }
        case eShopEntryType::ConsumablesPack: {
            auto pack = std::make_shared<ConsumablesPackShopUIModel>();
            pack->isSpecial = entry.isSpecial;
            pack->consumableAmount = entry.consumableAmount;
            pack->moneyAmount = entry.moneyAmount;
            pack->nameText = entry.nameText;
            pack->bandText = entry.bandText;
            model = pack;
            break;
        }
        case eShopEntryType::InfiniteLivesAndConsumablesPack: {
            auto pack = std::make_shared<InfiniteLivesAndConsumablesPackShopUIModel>();
            pack->infiniteLivesDuration = entry.infiniteLivesTime;
            pack->consumableAmount = entry.consumableAmount;
            pack->moneyAmount = entry.moneyAmount;
            pack->nameText = entry.nameText;
            pack->bandText = entry.bandText;
            model = pack;
            break;
        }
        }
        if (model)
            model->purchaseModel = purchase;
        // A type outside the three cases leaves model null, and it is pushed all the same, so
        // index i here still matches entry i of the catalogue. Callers must check for null.
        models.push_back(model);
    }
    return models;
}

void ShopMenu::Describe(Type<ShopMenu>& type) {
    type.Base<Prototype::Menu>();
    // The resources system may be absent, hence the null checks around it; the shop then isn't
    // rebuilt on resource changes.
    type.InjectOptional<&ShopMenu::_resourcesSystem>();
    type.Inject<&ShopMenu::_shopMenuService>();
    type.Field<&ShopMenu::_scrollView>("scrollView");
    type.Field<&ShopMenu::_consumablesPackPool>("consumablesPackPool");
    type.Field<&ShopMenu::_infiniteLivesAndConsumablesPackPool>("infiniteLivesAndConsumablesPackPool");
    type.Field<&ShopMenu::_moneyPool>("moneyPool");
    // This key differs from the member's name, unlike the others here.
    type.Field<&ShopMenu::_closeButton>("shopCloseButton");
}

void ShopMenu::InitializeInternal() {
    for (Prototype::BaseWidget* widget :
         {static_cast<Prototype::BaseWidget*>(_closeButton.Get()),
          static_cast<Prototype::BaseWidget*>(_consumablesPackPool.Get()),
          static_cast<Prototype::BaseWidget*>(_infiniteLivesAndConsumablesPackPool.Get()),
          static_cast<Prototype::BaseWidget*>(_moneyPool.Get())})
        if (widget)
            widget->Initialize();
    // Observing starts after the pools are initialized, because a resource change calls Refresh,
    // which spawns from them.
    if (_resourcesSystem)
        _resourcesSystem->AddObserver(this);
}

// Undoes InitializeInternal in reverse. The observer goes first, so that no resource change can
// start a Refresh on pools already disposed.
void ShopMenu::DisposeInternal() {
    if (_resourcesSystem)
        _resourcesSystem->RemoveObserver(this);
    for (Prototype::BaseWidget* widget :
         {static_cast<Prototype::BaseWidget*>(_moneyPool.Get()),
          static_cast<Prototype::BaseWidget*>(_infiniteLivesAndConsumablesPackPool.Get()),
          static_cast<Prototype::BaseWidget*>(_consumablesPackPool.Get()),
          static_cast<Prototype::BaseWidget*>(_closeButton.Get())})
        if (widget)
            widget->Dispose();
}

void ShopMenu::SubscribeToEventsInternal() {
    if (_closeButton)
        _closeButton->onClick.Add({this, &ShopMenu::OnCloseClicked});
}

void ShopMenu::UnSubscribeToEventsInternal() {
    if (_closeButton)
        _closeButton->onClick.Remove({this, &ShopMenu::OnCloseClicked});
}

// Rebuilds all cards from scratch. The pools are emptied first, otherwise each call would add to
// the cards already there: two money entries would show four cards after the second call.
void ShopMenu::Refresh() {
    Menu::Refresh();
    for (Prototype::WidgetPoolBase* pool :
         {static_cast<Prototype::WidgetPoolBase*>(_moneyPool.Get()),
          static_cast<Prototype::WidgetPoolBase*>(_consumablesPackPool.Get()),
          static_cast<Prototype::WidgetPoolBase*>(_infiniteLivesAndConsumablesPackPool.Get())})
        if (pool)
            pool->DespawnWidgets();
    for (const std::shared_ptr<ShopCardUIModel>& model : _shopMenuService->GenerateUIModels()) {
        BaseShopWidget* card = nullptr;
        // The model's class picks the pool. A null model fails every cast, and a model whose pool
        // is missing matches no branch, so both end with no card and are skipped below.
        if (std::dynamic_pointer_cast<MoneyShopUIModel>(model) && _moneyPool)
            card = &_moneyPool->SpawnWidget(model);
        else if (std::dynamic_pointer_cast<ConsumablesPackShopUIModel>(model) && _consumablesPackPool)
            card = &_consumablesPackPool->SpawnWidget(model);
        else if (std::dynamic_pointer_cast<InfiniteLivesAndConsumablesPackShopUIModel>(model) &&
                 _infiniteLivesAndConsumablesPackPool)
            card = &_infiniteLivesAndConsumablesPackPool->SpawnWidget(model);
        if (!card)
            continue;
        card->SetListener(this);
        card->Refresh();
    }
}

// Goes pool by pool, so the order can differ from the catalogue's: entries money A, consumables B,
// money C come back as A, C, B. The pointers are to spawned widgets, which the next Refresh
// despawns, so ask again after it.
std::vector<BaseShopWidget*> ShopMenu::Cards() const {
    std::vector<BaseShopWidget*> cards;
    if (_moneyPool)
        for (BaseShopWidget* card : _moneyPool->Widgets())
            cards.push_back(card);
    if (_consumablesPackPool)
        for (BaseShopWidget* card : _consumablesPackPool->Widgets())
            cards.push_back(card);
    if (_infiniteLivesAndConsumablesPackPool)
        for (BaseShopWidget* card : _infiniteLivesAndConsumablesPackPool->Widgets())
            cards.push_back(card);
    return cards;
}

// Neither the resource nor the amount matters: any change rebuilds the whole shop.
void ShopMenu::OnResourceChanged(Prototype::IResourceController& /*resource*/, double /*delta*/) {
    Refresh();
}

// The purchase type decides the route: an in-app purchase goes through the wait popup, an in-game
// one directly to the purchases system. A click without a model, or of another type, does nothing.
void ShopMenu::OnBuyButtonClicked(ePurchaseType purchaseType, const std::shared_ptr<IPurchaseWidgetModel>& model) {
    if (!model)
        return;
    if (purchaseType == ePurchaseType::IN_APP)
        _shopMenuService->PurchaseInApp(model->Id());
    else if (purchaseType == ePurchaseType::IN_GAME)
        _shopMenuService->PurchaseInGame(model->Id());
}

} // namespace Velkaro::Drovane
