/*
 * Lists the warehouse's sales as pooled buttons and lets the player buy from them. PreShow
 * rebuilds the list, and a click passes the button's sale id to the sales system. Whichever
 * callback comes back ends in Finish, which shows the result and sends SaleCompletedEvent over the
 * message bus. The menu answers that event by adding buttons for sales not yet listed, so the
 * finished button stays with its result until the next rebuild.
 */
#include "template_game/sales/example_sales_menu.h"

#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "kernel/bus/message_bus.h"
#include "kernel/pools/object_pool.h"
#include "presentation/ui/ui_animations.h"
#include "systems/sales/sales_system.h"

namespace Velkaro::TemplateGame {

namespace {

constexpr float AnimationSeconds = 0.2f;
// The offset at which the menu starts when it appears and ends when it disappears: it moves from
// -200 to 0 on the way in and back to -200 on the way out.
constexpr float AnimationHeight = -200;

} // namespace

void SaleButton::Describe(Type<SaleButton>& type) {
    type.Field<&SaleButton::_backgroundImage>("backgroundImage");
    type.Field<&SaleButton::_label>("label");
    type.Field<&SaleButton::_normalSprite>("normalSprite");
    type.Field<&SaleButton::_successSprite>("successSprite");
    type.Field<&SaleButton::_errorSprite>("errorSprite");
    type.Inject<&SaleButton::_saleSystem>();
    type.Inject<&SaleButton::_messageBus>();
}

void SaleButton::AssociateWith(const std::string& saleId) {
    _saleId = saleId;
    _label->SetText(saleId);
    // _button is empty until this runs, which is why Clean tests it first.
    _button = GetComponent<Button>();
    _button->onClick.AddOnce({this, &SaleButton::OnClick});
    _button->SetInteractable(true);
}

void SaleButton::Clean() {
    if (_button)
        _button->SetInteractable(true);
    // AssociateWith does not touch the sprite, so without this a reused button would still show
    // the result of its last purchase.
    _backgroundImage->SetSprite(_normalSprite);
}

void SaleButton::OnClick() {
    if (_saleId.empty())
        return;
    // The purchase may end after this button is gone.
    const Ref<SaleButton> self = this;
    _saleSystem->Purchase(
        _saleId,
        [self](Core::CallPurchaseSale&) {
            // The Ref turns empty once the button is destroyed, so a late answer is dropped here
            // instead of reaching a dead object.
            if (self)
                self->Finish(self->_successSprite);
        },
        [self] {
            if (self)
                self->Finish(self->_errorSprite);
        });
}

// Success and failure both end here, so either one leaves the button disabled until Clean or
// AssociateWith enables it again. The event goes out last, when the button already shows its
// result.
void SaleButton::Finish(const std::shared_ptr<Sprite>& sprite) {
    _button->SetInteractable(false);
    _backgroundImage->SetSprite(sprite);
    _messageBus->Notify(SaleCompletedEvent{});
}

void ExampleSalesMenu::Describe(Type<ExampleSalesMenu>& type) {
    type.Base<Core::Menu>();
    type.Field<&ExampleSalesMenu::_salesContainer>("salesContainer");
    type.Field<&ExampleSalesMenu::_saleButtonPool>("saleButtonPool");
    type.Inject<&ExampleSalesMenu::_salesWarehouse>();
    type.Inject<&ExampleSalesMenu::_messageBus>();
}

void ExampleSalesMenu::InitializeInternal() {
    _saleButtonPool->Initialize();
}

void ExampleSalesMenu::RefreshSalesButtons(bool removePrevious) {
    if (removePrevious) {
        for (const Ref<SaleButton>& button : _buttons)
            if (button) {
                // Cleaning comes before Free, so that the pool gets back a button in its normal
                // look.
                button->Clean();
                _saleButtonPool->Free(button->Owner());
            }
        _buttons.clear();
    }
    for (const auto& sale : *_salesWarehouse) {
        // Skips empty entries and ids that already have a button. With buttons for A and B and a
        // warehouse of A, B and C, a refresh without removal adds just C. After a removal the list
        // is empty, so the check then catches only an id that occurs twice in the warehouse.
        if (!sale || IsListed(sale->Id()))
            continue;
        SceneObject& object = _saleButtonPool->Provide();
        const Ref<SaleButton> button = object.GetComponent<SaleButton>();
        if (!button)
            continue;
        object.GetTransform().SetLocalScale(Vec3(1));
        button->AssociateWith(sale->Id());
        // Keeping the local pose means that the scale of 1 set above holds relative to the
        // container.
        object.SetParent(&*_salesContainer, Keep::LocalPose);
        _buttons.push_back(button);
    }
}

bool ExampleSalesMenu::IsListed(const std::string& saleId) const {
    return std::ranges::any_of(_buttons,
                               [&](const Ref<SaleButton>& button) { return button && button->SaleId() == saleId; });
}

void ExampleSalesMenu::SubscribeToEventsInternal() {
    _messageBus->Subscribe<SaleButton::SaleCompletedEvent>({this, &ExampleSalesMenu::OnSaleCompleted});
}

void ExampleSalesMenu::UnSubscribeToEventsInternal() {
    // Names the same object and method as the subscription, so the two must be changed together.
    _messageBus->UnSubscribe<SaleButton::SaleCompletedEvent>({this, &ExampleSalesMenu::OnSaleCompleted});
}

Sequence ExampleSalesMenu::ShowInternal() {
    return Core::UIAnimations::AppearVertical(*Ref(GetComponent<CanvasGroup>()), AnimationHeight, 0, AnimationSeconds);
}

Sequence ExampleSalesMenu::HideInternal() {
    return Core::UIAnimations::DisappearVertical(*Ref(GetComponent<CanvasGroup>()), 0, AnimationHeight,
                                                 AnimationSeconds);
}

void ExampleSalesMenu::ShowInstantlyInternal() {
    Group().SetAlpha(1);
}

void ExampleSalesMenu::HideInstantlyInternal() {
    Group().SetAlpha(0);
}

} // namespace Velkaro::TemplateGame
