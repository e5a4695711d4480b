#pragma once

#include "engine/core/ordered_map.h"
#include "engine/ui/fwd.h"
#include "modules/buttons/basic_button.h"
#include "survival/economy/resources/resource_type.h"

#include <memory>

namespace Velkaro::Prototype {
class IResourcesSystem;
}

namespace Velkaro::Drovane {

/// Amounts by survival resource, in the order they were set.
using DrovanePriceList = OrderedMap<eResource, double>;

/// A price for a buy button, of one kind or the other.
struct BaseDrovaneBuyButtonModel {
    virtual ~BaseDrovaneBuyButtonModel() = default;
};

struct SingleResourceDrovaneBuyButtonModel final : BaseDrovaneBuyButtonModel {
    eResource resource = eResource::none;
    double price = 0;
};

struct MultipleResourcesDrovaneBuyButtonModel final : BaseDrovaneBuyButtonModel {
    std::shared_ptr<DrovanePriceList> prices = std::make_shared<DrovanePriceList>();
};

/// A button that shows its price in survival resources and can be pressed only while every amount is affordable. Until
/// it has a price it is a plain button.
class DrovaneBuyButton : public Prototype::BasicButton {
public:
    static void Describe(Type<DrovaneBuyButton>& type);

    const std::shared_ptr<DrovanePriceList>& Prices() const { return _prices; }
    void SetPrices(std::shared_ptr<DrovanePriceList> prices) { _prices = std::move(prices); }

    /// None, or a model of neither kind, changes nothing.
    void SetPrice(const BaseDrovaneBuyButtonModel* model);
    /// Keeps the model's own list, so that later changes to it count.
    void SetPrice(const MultipleResourcesDrovaneBuyButtonModel& model);
    void SetPrice(const SingleResourceDrovaneBuyButtonModel& model);

    /// The resource's icon as a sprite tag, "gold" for money, then the short amount.
    static std::string GetPriceText(eResource resource, double price);

protected:
    void TickInternal(float deltaTime) override;

private:
    void SetPriceInternal(eResource resource, double price);
    /// Amounts above 0 only, each followed by two blanks.
    void WritePriceText() const;

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Ref<Label> _priceLabel;
    std::shared_ptr<DrovanePriceList> _prices;
};

} // namespace Velkaro::Drovane
