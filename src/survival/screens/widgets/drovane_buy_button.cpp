/*
 * Shows a price on a button and, once prices are set, enables it only while the player can pay.
 * The SetPrice overloads end in one shared price list, from which the label text is written at
 * each change and affordability is worked out again on each tick, so the button follows the
 * balance.
 */
#include "survival/screens/widgets/drovane_buy_button.h"

#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "kernel/format/prettifier_service.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Drovane {

void DrovaneBuyButton::Describe(Type<DrovaneBuyButton>& type) {
    type.Base<Prototype::BasicButton>();
    type.InjectOptional<&DrovaneBuyButton::_resourcesSystem>();
    type.Field<&DrovaneBuyButton::_priceLabel>("priceLabel");
}

// Both casts give null for a null model or another model type, and the price then stays as it was.
void DrovaneBuyButton::SetPrice(const BaseDrovaneBuyButtonModel* model) {
    if (const auto* multiple = dynamic_cast<const MultipleResourcesDrovaneBuyButtonModel*>(model))
        SetPrice(*multiple);
    else if (const auto* single = dynamic_cast<const SingleResourceDrovaneBuyButtonModel*>(model))
        SetPrice(*single);
}

void DrovaneBuyButton::SetPrice(const MultipleResourcesDrovaneBuyButtonModel& model) {
    _prices = model.prices;
    WritePriceText();
}

void DrovaneBuyButton::SetPrice(const SingleResourceDrovaneBuyButtonModel& model) {
    SetPriceInternal(model.resource, model.price);
    WritePriceText();
}

void DrovaneBuyButton::SetPriceInternal(eResource resource, double price) {
    _prices = std::make_shared<DrovanePriceList>();
    (*_prices)[resource] = price;
}

std::string DrovaneBuyButton::GetPriceText(eResource resource, double price) {
    // Sprites carry the enum name of the resource, except money, whose icon is named gold.
    const std::string icon = resource == eResource::money ? std::string("gold") : EnumName(resource);
    return fmt::format("<sprite name=\"{}\"> {}", icon, Core::PrettifierService::ToShortNumber(price, 2, false));
}

void DrovaneBuyButton::WritePriceText() const {
    if (!_priceLabel || !_prices)
        return;
    std::string text;
    for (const auto& [resource, price] : *_prices)
        if (price > 0)
            text += GetPriceText(resource, price) + "  ";
    _priceLabel->SetText(text);
}

void DrovaneBuyButton::TickInternal(float deltaTime) {
    BasicButton::TickInternal(deltaTime);
    // Without prices the interactable state is left alone; an empty list, by contrast, counts as
    // affordable.
    if (!_prices)
        return;
    bool affordable = true;
    // Every amount is asked, also one of 0 and those after one that is not affordable; a resource that the game
    // lacks cannot be paid.
    for (const auto& [resource, price] : *_prices) {
        const Ref<Prototype::IResourceController> controller =
            _resourcesSystem ? _resourcesSystem->Find(EnumName(resource)) : nullptr;
        // The lookup stands to the left of && so that an earlier false cannot short-circuit it.
        affordable = (controller && controller->HasEnough(price)) && affordable;
    }
    SetInteractable(affordable);
}

} // namespace Velkaro::Drovane
