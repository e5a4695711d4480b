#pragma once

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/ui/fwd.h"
#include "modules/buttons/basic_button.h"

#include <optional>

namespace Velkaro::Prototype {

class IResourcesSystem;

/// Shows a price. Once it has one, each tick makes it interactable exactly while that is affordable.
class BuyButton : public BasicButton {
public:
    static void Describe(Type<BuyButton>& type);

    /// Amounts by resource id.
    using PriceList = OrderedMap<std::string, double>;

    const std::optional<PriceList>& Prices() const { return _prices; }
    /// Leaves the label as it is.
    void SetPrices(std::optional<PriceList> prices) { _prices = std::move(prices); }

    /// Only amounts above 0 are shown.
    void SetPrice(PriceList prices);
    void SetPrice(double price, std::string resource) { SetPrice(PriceList{{std::move(resource), price}}); }

    // The same with a game's own enumeration of resources.
    template <class Map>
    void SetPrice(const Map& prices) requires std::is_enum_v<typename Map::key_type> {
        PriceList list;
        for (const auto& [resource, price] : prices)
            list[EnumName(resource)] = price;
        SetPrice(std::move(list));
    }
    template <class Enumeration>
    void SetPrice(double price, Enumeration resource) requires std::is_enum_v<Enumeration> {
        SetPrice(price, EnumName(resource));
    }

    /// The resource's icon and the short number.
    static std::string GetPriceText(std::string_view resource, double price);

protected:
    void TickInternal(float deltaTime) override;

private:
    Injected<IResourcesSystem> _resourcesSystem;
    Ref<Label> _priceLabel;
    std::optional<PriceList> _prices;
};

/// Clicks as soon as it is pressed, again after a pause, and then ever faster while it is held.
class BuyButtonRepeatable : public BuyButton {
public:
    static void Describe(Type<BuyButtonRepeatable>& type);

    /// Of this press.
    int ClicksCount() const { return _clicksCount; }

protected:
    void StartClick() override;
    void ReleaseClick(bool valid) override;
    void ShowClickFxFeedback() override;
    void PlaySound() override;
    Sequence ShowClickDownAnimationInternal() override;

private:
    void OnUpdate() override;

    float _secondClickDelay = 0.5f;
    float _startClicksDelay = 0.2f;
    float _finalClicksDelay = 0.05f;
    int _clicksForFinalDelay = 25;
    float _clickFxMinDelay = 0.07f;
    float _clickSoundMinDelay = 0.07f;

    int _clicksCount = 0;
    float _clickDelay = 0;
    double _timeLastClickFx = 0;
    double _timeLastClickSound = 0;
};

} // namespace Velkaro::Prototype
