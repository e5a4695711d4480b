/*
 * Runs the visitor widget on the heads-up display. Setting a model fills in the amount and the
 * slider, ticks then move the slider to the time left, and a click passes the visitor's id to the
 * VIP menu and shows it. Visibility is a flag on the animator and independent of the model, so
 * setting data does not reveal the widget.
 */
#include "city/screens/vips/vip_widget.h"

#include "city/screens/kit/ui_system.h"
#include "city/screens/vips/vip_menu.h"
#include "engine/animation/animator.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "kernel/format/prettifier_service.h"
#include "modules/buttons/basic_button.h"

namespace Velkaro::Kelm {

std::string VipWidgetModel::Amount() const {
    return Core::PrettifierService::ToShortNumber(_vipController->Amount(), 2);
}

void VipWidget::Describe(Type<VipWidget>& type) {
    type.Field<&VipWidget::_amount>("amount");
    type.Field<&VipWidget::_basicButton>("basicButton");
    type.Field<&VipWidget::_animator>("animator");
    type.Field<&VipWidget::_progress>("progress");
    type.Inject<&VipWidget::_uiSystem>();
}

void VipWidget::InitializeInternal() {
    _basicButton->Initialize();
    Hide();
}

void VipWidget::DisposeInternal() {
    _basicButton->Dispose();
}

void VipWidget::SubscribeToEventsInternal() {
    _basicButton->onClick.Add({this, &VipWidget::OnButtonClicked});
}

void VipWidget::UnSubscribeToEventsInternal() {
    _basicButton->onClick.Remove({this, &VipWidget::OnButtonClicked});
}

void VipWidget::TickInternal(float /*deltaTime*/) {
    // Ticks may come before a visitor is set, so the model is checked first.
    if (HasModel())
        _progress->SetValue(Model()->NormalizedTimeLeft());
}

void VipWidget::SetDataInternal(const std::shared_ptr<VipWidgetModel>& model) {
    _amount->SetText(model->Amount());
    _progress->SetValue(model->NormalizedTimeLeft());
}

void VipWidget::SetVisible(bool isVisible) {
    _animator->SetBool("IsVisible", isVisible);
}

void VipWidget::OnButtonClicked() {
    if (!HasModel())
        return;
    const Ref<UISystem> ui = _uiSystem.Get();
    // Data goes in first, so the menu already holds this visitor when it is shown.
    ui->vipMenu->SetData(Model()->Id());
    ui->ShowMenu(*ui->vipMenu);
}

} // namespace Velkaro::Kelm
