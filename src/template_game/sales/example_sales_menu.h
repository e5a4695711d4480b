#pragma once

#include "engine/ui/fwd.h"
#include "kernel/fwd.h"
#include "model/data_warehouse.h"
#include "presentation/ui/menu.h"
#include "systems/fwd.h"

namespace Velkaro::TemplateGame {

/// Buys one sale, and then shows how that went until it is cleaned.
class SaleButton final : public Component {
public:
    /// A purchase of a sale button ended, well or badly.
    struct SaleCompletedEvent {};

    static void Describe(Type<SaleButton>& type);

    const std::string& SaleId() const { return _saleId; }
    void AssociateWith(const std::string& saleId);
    void Clean();
    void OnClick();

private:
    void Finish(const std::shared_ptr<Sprite>& sprite);

    Ref<Image> _backgroundImage;
    Ref<Label> _label;
    std::shared_ptr<Sprite> _normalSprite;
    std::shared_ptr<Sprite> _successSprite;
    std::shared_ptr<Sprite> _errorSprite;
    Injected<Core::ISalesSystem> _saleSystem;
    Injected<Core::IMessageBus> _messageBus;
    std::string _saleId;
    Ref<Button> _button;
};

/// Lists every sale of the warehouse as a button that buys it.
class ExampleSalesMenu final : public Core::Menu {
public:
    static void Describe(Type<ExampleSalesMenu>& type);

    /// Without `removePrevious`, only sales that no button shows yet are added.
    void RefreshSalesButtons(bool removePrevious);
    const std::vector<Ref<SaleButton>>& Buttons() const { return _buttons; }

private:
    void InitializeInternal() override;
    void PreShow() override { RefreshSalesButtons(true); }
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    Sequence ShowInternal() override;
    Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
    void OnSaleCompleted(const SaleButton::SaleCompletedEvent&) { RefreshSalesButtons(false); }
    bool IsListed(const std::string& saleId) const;

    Ref<SceneObject> _salesContainer;
    Ref<Core::ObjectPool> _saleButtonPool;
    Injected<Core::IWarehouse<Core::ISale>> _salesWarehouse;
    Injected<Core::IMessageBus> _messageBus;
    std::vector<Ref<SaleButton>> _buttons;
};

} // namespace Velkaro::TemplateGame
