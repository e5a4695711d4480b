/*
 * Declares the visitor widget and its model. The model asks the visitor's controller on each call
 * and caches nothing, so the slider can follow the remaining time without a new SetData. Show and
 * Hide share one private setter and leave the model untouched.
 */
#pragma once

#include "city/progression/vips/vip_controller.h"
#include "engine/animation/fwd.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/widgets/base_widget.h"

namespace Velkaro::Kelm {

// Has no injected members, so it can be built from a controller alone, without the container.
class VipWidgetModel {
public:
    explicit VipWidgetModel(IVipController& vip) : _vipController(&vip) {}

    std::string Id() const { return _vipController->Id(); }
    std::string Amount() const;
    float NormalizedTimeLeft() const { return _vipController->ActiveTimeRemainingPercentage(); }

private:
    Ref<IVipController> _vipController;
};

class UISystem;

/// The visitor on the heads-up display, with the gift and the time left. It starts hidden, and opens the VIP menu.
class VipWidget final : public Prototype::BaseWidgetOf<std::shared_ptr<VipWidgetModel>> {
public:
    static void Describe(Type<VipWidget>& type);

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    void SetDataInternal(const std::shared_ptr<VipWidgetModel>& model) override;
    void SetVisible(bool isVisible);
    void OnButtonClicked();

    Ref<Label> _amount;
    Ref<Prototype::BasicButton> _basicButton;
    Ref<Animator> _animator;
    Ref<Slider> _progress;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
