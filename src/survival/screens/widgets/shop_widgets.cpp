/*
 * Fills the shop's cards from their models and passes a press of the buy button on to the card's
 * listener. The shared base handles icon, price and button; the money and consumables cards add
 * their own texts in `RefreshInternal`, while the infinite lives card writes its texts when its
 * model is set. Each derived card casts the model to its own kind and leaves its own labels as
 * they are when the cast gives null. References to labels, images and the button are checked
 * before use, so a template may lack some of them.
 */
#include "survival/screens/widgets/shop_widgets.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "modules/buttons/basic_button.h"

namespace Velkaro::Drovane {
namespace {

// An empty reference is skipped, so callers can pass optional parts of a template without a check
// of their own.
void SetText(const Ref<Label>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

void SetTexts(const std::vector<Ref<Label>>& labels, std::string_view text) {
    for (const Ref<Label>& label : labels)
        SetText(label, text);
}

void SetColor(const Ref<Image>& image, Color color) {
    if (image)
        image->SetColor(color);
}

} // namespace

void BaseShopWidget::Describe(Type<BaseShopWidget>& type) {
    // Each field is registered under the quoted name, which is separate from the member's name and
    // has to be kept in step by hand when data relies on it.
    type.Field<&BaseShopWidget::_purchaseType>("purchaseType");
    type.Field<&BaseShopWidget::_icon>("icon");
    type.Field<&BaseShopWidget::_buyButton>("buyButton");
    type.Field<&BaseShopWidget::_priceLabel>("priceLabel");
}

void BaseShopWidget::InitializeInternal() {
    // The button has its own setup and teardown, so the card forwards both; `DisposeInternal` is
    // the counterpart.
    if (_buyButton)
        _buyButton->Initialize();
}

void BaseShopWidget::DisposeInternal() {
    if (_buyButton)
        _buyButton->Dispose();
}

void BaseShopWidget::SubscribeToEventsInternal() {
    if (_buyButton)
        _buyButton->onClick.Add({this, &BaseShopWidget::OnBuyButtonPressed});
}

void BaseShopWidget::UnSubscribeToEventsInternal() {
    // `Remove` names the same object and method pair as `Add` above; the two must change together,
    // or the handler would stay attached.
    if (_buyButton)
        _buyButton->onClick.Remove({this, &BaseShopWidget::OnBuyButtonPressed});
}

void BaseShopWidget::OnBuyButtonPressed() {
    // A press without a listener or a model is dropped. The purchase model is handed on as it is,
    // so the listener can receive null when the card's model carries none.
    if (Listener() && HasModel())
        Listener()->OnBuyButtonClicked(_purchaseType, Model()->purchaseModel);
}

void BaseShopWidget::RefreshInternal() {
    // The card must have a model here, since `Model()` is dereferenced at once. Only a null
    // purchase model is tolerated: icon and price then keep what they showed before.
    const std::shared_ptr<IPurchaseWidgetModel>& purchase = Model()->purchaseModel;
    if (!purchase)
        return;
    if (_icon)
        _icon->SetSprite(purchase->Icon());
    SetText(_priceLabel, purchase->Price());
}

void MoneyShopWidget::Describe(Type<MoneyShopWidget>& type) {
    type.Base<BaseShopWidget>();
    type.Field<&MoneyShopWidget::_amountLabel>("amountLabel");
}

void MoneyShopWidget::RefreshInternal() {
    // This override replaces the base version, so it has to call it; otherwise icon and price
    // would never be written for this card.
    BaseShopWidget::RefreshInternal();
    if (const std::shared_ptr<UIModel> model = SpecificModel())
        SetText(_amountLabel, std::to_string(model->amount));
}

void ConsumablesPackShopWidget::ColorSet::Describe(Type<ColorSet>& type) {
    type.Field<&ColorSet::backgroundColor>("backgroundColor");
    type.Field<&ColorSet::bottomColor>("bottomColor");
    type.Field<&ColorSet::accentColor>("accentColor");
    type.Field<&ColorSet::bandColor>("bandColor");
}

void ConsumablesPackShopWidget::Describe(Type<ConsumablesPackShopWidget>& type) {
    // Ties in the base description, so the icon, button, price and purchase type are not listed
    // again here.
    type.Base<BaseShopWidget>();
    type.Field<&ConsumablesPackShopWidget::_nameLabel>("nameLabel");
    type.Field<&ConsumablesPackShopWidget::_bandLabel>("bandLabel");
    type.Field<&ConsumablesPackShopWidget::_consumablesAmountLabels>("consumablesAmountLabels");
    type.Field<&ConsumablesPackShopWidget::_moneyAmountLabel>("moneyAmountLabel");
    type.Field<&ConsumablesPackShopWidget::_backgroundImage>("backgroundImage");
    type.Field<&ConsumablesPackShopWidget::_bottomImage>("bottomImage");
    type.Field<&ConsumablesPackShopWidget::_bandImage>("bandImage");
    type.Field<&ConsumablesPackShopWidget::_accentImages>("accentImages");
    type.Field<&ConsumablesPackShopWidget::_normalColorSet>("normalColorSet");
    type.Field<&ConsumablesPackShopWidget::_specialColorSet>("specialColorSet");
}

void ConsumablesPackShopWidget::RefreshInternal() {
    BaseShopWidget::RefreshInternal();
    const std::shared_ptr<UIModel> model = SpecificModel();
    if (!model)
        return;
    SetText(_nameLabel, model->nameText);
    // The band is switched on as well as off, because a card that gets another model may have been
    // left in either state. The label is written only when there is a text, so under a hidden band
    // it keeps its old one.
    if (_bandImage)
        _bandImage->Owner().SetActive(!model->bandText.empty());
    if (!model->bandText.empty())
        SetText(_bandLabel, model->bandText);
    // The same text goes to every label in the list: an amount of 3 gives "x3" on each.
    SetTexts(_consumablesAmountLabels, "x" + std::to_string(model->consumableAmount));
    SetText(_moneyAmountLabel, std::to_string(model->moneyAmount));
    // Both cases write a full set of colours, so a card that was special before returns to the
    // normal look on its next refresh.
    const ColorSet& colors = model->isSpecial ? _specialColorSet : _normalColorSet;
    SetColor(_backgroundImage, colors.backgroundColor);
    SetColor(_bottomImage, colors.bottomColor);
    SetColor(_bandImage, colors.bandColor);
    for (const Ref<Image>& accent : _accentImages)
        SetColor(accent, colors.accentColor);
}

void InfiniteLivesAndConsumablesPackShopWidget::Describe(Type<InfiniteLivesAndConsumablesPackShopWidget>& type) {
    type.Base<BaseShopWidget>();
    type.Field<&InfiniteLivesAndConsumablesPackShopWidget::_nameLabel>("nameLabel");
    type.Field<&InfiniteLivesAndConsumablesPackShopWidget::_infiniteLivesDurationLabel>("infiniteLivesDurationLabel");
    type.Field<&InfiniteLivesAndConsumablesPackShopWidget::_consumablesAmountLabels>("consumablesAmountLabels");
    type.Field<&InfiniteLivesAndConsumablesPackShopWidget::_moneyAmountLabel>("moneyAmountLabel");
}

void InfiniteLivesAndConsumablesPackShopWidget::SetDataInternal(const std::shared_ptr<ShopCardUIModel>& /*model*/) {
    // Reads the stored model through the typed accessor and not the parameter, so the model must
    // already be stored when this hook runs. Icon and price still come from the base
    // `RefreshInternal`, which this card does not override.
    const std::shared_ptr<UIModel> model = SpecificModel();
    if (!model)
        return;
    SetText(_nameLabel, model->nameText);
    // The number is shown without a unit: a duration of 30 gives "+30".
    SetText(_infiniteLivesDurationLabel, "+" + std::to_string(model->infiniteLivesDuration));
    SetTexts(_consumablesAmountLabels, "x" + std::to_string(model->consumableAmount));
    SetText(_moneyAmountLabel, std::to_string(model->moneyAmount));
}

} // namespace Velkaro::Drovane
