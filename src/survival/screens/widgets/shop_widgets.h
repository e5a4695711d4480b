#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/widget_pool.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Prototype {
class BasicButton;
}

namespace Velkaro::Drovane {

/// How a card buys: through the store, or with the game's own money.
VELKARO_ENUM(ePurchaseType, IN_APP = 0, IN_GAME = 1);

/// What a card shows of its purchase and buys by id.
class IPurchaseWidgetModel {
public:
    virtual ~IPurchaseWidgetModel() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::shared_ptr<Sprite>& Icon() const = 0;
    virtual const std::string& Price() const = 0;
};

struct PlaceholderPurchaseWidgetModel final : IPurchaseWidgetModel {
    const std::string& Id() const override { return id; }
    const std::shared_ptr<Sprite>& Icon() const override { return icon; }
    const std::string& Price() const override { return price; }

    std::string id;
    std::shared_ptr<Sprite> icon;
    std::string price;
};

class IPurchaseWidgetEventsListener {
public:
    virtual ~IPurchaseWidgetEventsListener() = default;

    virtual void OnBuyButtonClicked(ePurchaseType purchaseType, const std::shared_ptr<IPurchaseWidgetModel>& model) = 0;
};

/// A model of one card of the shop. Each kind of card has its own kind of model.
struct ShopCardUIModel {
    virtual ~ShopCardUIModel() = default;

    std::shared_ptr<IPurchaseWidgetModel> purchaseModel;
};

/// A card of the shop: its picture, its price and the button that buys it the way its template says.
class BaseShopWidget : public Prototype::BaseWidgetOf<std::shared_ptr<ShopCardUIModel>, IPurchaseWidgetEventsListener> {
public:
    using UIModel = ShopCardUIModel;

    static void Describe(Type<BaseShopWidget>& type);

    ePurchaseType PurchaseType() const { return _purchaseType; }
    /// What the buy button does.
    void OnBuyButtonPressed();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void RefreshInternal() override;

    ePurchaseType _purchaseType = ePurchaseType::IN_APP;
    Ref<Image> _icon;
    Ref<Prototype::BasicButton> _buyButton;
    Ref<Label> _priceLabel;
};

/// The model of a card, as the card's own kind; none when it is of another kind.
template <class TModel>
std::shared_ptr<TModel> SpecificModelOf(const BaseShopWidget& widget) {
    return std::dynamic_pointer_cast<TModel>(widget.Model());
}

struct MoneyShopUIModel final : ShopCardUIModel {
    int amount = 0;
};

/// A pack of money.
class MoneyShopWidget : public BaseShopWidget {
public:
    using UIModel = MoneyShopUIModel;

    static void Describe(Type<MoneyShopWidget>& type);

    std::shared_ptr<UIModel> SpecificModel() const { return SpecificModelOf<UIModel>(*this); }

private:
    void RefreshInternal() override;

    Ref<Label> _amountLabel;
};

struct ConsumablesPackShopUIModel final : ShopCardUIModel {
    bool isSpecial = false;
    int consumableAmount = 0;
    int moneyAmount = 0;
    std::string nameText;
    std::string bandText;
};

/// A pack of consumables, with its band when it has a band text, drawn in the special colours when it is special.
class ConsumablesPackShopWidget : public BaseShopWidget {
public:
    using UIModel = ConsumablesPackShopUIModel;

    struct ColorSet {
        static void Describe(Type<ColorSet>& type);

        Color backgroundColor;
        Color bottomColor;
        Color accentColor;
        Color bandColor;
    };

    static void Describe(Type<ConsumablesPackShopWidget>& type);

    std::shared_ptr<UIModel> SpecificModel() const { return SpecificModelOf<UIModel>(*this); }

private:
    void RefreshInternal() override;

    Ref<Label> _nameLabel;
    Ref<Label> _bandLabel;
    std::vector<Ref<Label>> _consumablesAmountLabels;
    Ref<Label> _moneyAmountLabel;
    Ref<Image> _backgroundImage;
    Ref<Image> _bottomImage;
    Ref<Image> _bandImage;
    std::vector<Ref<Image>> _accentImages;
    ColorSet _normalColorSet;
    ColorSet _specialColorSet;
};

struct InfiniteLivesAndConsumablesPackShopUIModel final : ShopCardUIModel {
    int infiniteLivesDuration = 0;
    int consumableAmount = 0;
    int moneyAmount = 0;
    std::string nameText;
    std::string bandText;
};

/// Unlimited lives for a time, with consumables and money. Its texts are written once, when it gets its model.
class InfiniteLivesAndConsumablesPackShopWidget : public BaseShopWidget {
public:
    using UIModel = InfiniteLivesAndConsumablesPackShopUIModel;

    static void Describe(Type<InfiniteLivesAndConsumablesPackShopWidget>& type);

    std::shared_ptr<UIModel> SpecificModel() const { return SpecificModelOf<UIModel>(*this); }

private:
    void SetDataInternal(const std::shared_ptr<ShopCardUIModel>& model) override;

    Ref<Label> _nameLabel;
    Ref<Label> _infiniteLivesDurationLabel;
    std::vector<Ref<Label>> _consumablesAmountLabels;
    Ref<Label> _moneyAmountLabel;
};

class MoneyShopWidgetPool : public Prototype::WidgetPool<MoneyShopWidget, std::shared_ptr<ShopCardUIModel>> {};
class ConsumablesPackShopWidgetPool
    : public Prototype::WidgetPool<ConsumablesPackShopWidget, std::shared_ptr<ShopCardUIModel>> {};
class InfiniteLivesAndConsumablesPackShopWidgetPool
    : public Prototype::WidgetPool<InfiniteLivesAndConsumablesPackShopWidget, std::shared_ptr<ShopCardUIModel>> {};

} // namespace Velkaro::Drovane
