#pragma once

#include "engine/container/injected.h"
#include "engine/render/fwd.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/widget_pool.h"
#include "survival/economy/consumables/consumable_type.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Engine {
class FeedbackPlayer;
}
namespace Velkaro::Prototype {
class BasicButton;
}

namespace Velkaro::Drovane {

class DrovaneGameSystem;
class DrovaneUISystem;
class ICharactersSystem;
class IConsumablesUseCases;
class IDrovaneResourcesUseCases;
class IGameplayMenuUIService;

/// One consumable's button: how many are held, whether it is locked and how long its effect still runs.
class IConsumableWidgetUIModel {
public:
    virtual ~IConsumableWidgetUIModel() = default;

    virtual eConsumable ConsumableType() const = 0;
    virtual std::shared_ptr<Sprite> Icon() const = 0;
    virtual int Amount() const = 0;
    virtual float RemainingTimeProgress() const = 0;
    virtual std::string ReadableRemainingTime() const = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsActive() const = 0;
    virtual int UnlockedLevel() const = 0;
    /// In money.
    virtual int BuyCost() const = 0;
};

/// Made with its consumable and icon; reads the rest live.
class ConsumableWidgetUIModel final : public IConsumableWidgetUIModel {
public:
    static void Describe(Type<ConsumableWidgetUIModel>& type);

    ConsumableWidgetUIModel(eConsumable consumableType, std::shared_ptr<Sprite> icon);

    eConsumable ConsumableType() const override { return _consumableType; }
    std::shared_ptr<Sprite> Icon() const override { return _icon; }
    int Amount() const override;
    float RemainingTimeProgress() const override;
    /// "1:05".
    std::string ReadableRemainingTime() const override;
    bool IsLocked() const override;
    bool IsActive() const override;
    int UnlockedLevel() const override;
    int BuyCost() const override;

private:
    Injected<IConsumablesUseCases> _consumablesUseCases;
    eConsumable _consumableType;
    std::shared_ptr<Sprite> _icon;
};

/// The hearts and the consumables' buttons.
class IInventoryWidgetUIModel {
public:
    virtual ~IInventoryWidgetUIModel() = default;

    /// New models at every call, of the consumables shown on the inventory, in authored order, into a list of the
    /// caller's that is emptied first.
    virtual void GetConsumableWidgets(std::vector<std::shared_ptr<IConsumableWidgetUIModel>>& models) = 0;
    /// Rounded down; 0 without a player.
    virtual int GetCurrentHP() const = 0;
};

class InventoryWidgetUIModel final : public IInventoryWidgetUIModel {
public:
    static void Describe(Type<InventoryWidgetUIModel>& type);

    void GetConsumableWidgets(std::vector<std::shared_ptr<IConsumableWidgetUIModel>>& models) override;
    int GetCurrentHP() const override;

private:
    Injected<ICharactersSystem> _charactersSystem;
    Injected<Container> _container;
};

/// A consumable's button in the heads-up display. A tap uses one; with none left it offers one use for money, with
/// the game paused while it asks.
class ConsumableWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IConsumableWidgetUIModel>> {
public:
    static void Describe(Type<ConsumableWidget>& type);

    void Refresh() override;
    void OnConsumableButtonClicked();

    static constexpr std::string_view SHEET = "UI";

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void SetDataInternal(const std::shared_ptr<IConsumableWidgetUIModel>& model) override;
    void TickInternal(float deltaTime) override;
    void OnPurchase();
    void OnCancel();
    void ClosePopupAndResume();

    Injected<IGameplayMenuUIService> _menuUIService;
    Injected<DrovaneUISystem> _uiSystem;
    Injected<IDrovaneResourcesUseCases> _resourcesUseCases;
    Injected<IConsumablesUseCases> _consumablesUseCases;
    Injected<DrovaneGameSystem> _drovaneGameSystem;
    Ref<Image> _icon;
    Ref<Label> _amountLabel;
    Ref<Prototype::BasicButton> _button;
    Ref<SceneObject> _activeArea;
    Ref<Label> _remainingTimeLabel;
    Ref<FeedbackPlayer> _activatedFeedback;
    Ref<FeedbackPlayer> _deactivatedFeedback;
    std::shared_ptr<Material> _unlockedMaterial;
    Ref<SceneObject> _amountArea;
    std::shared_ptr<Material> _lockedMaterial;
    Ref<SceneObject> _lockedArea;
    Ref<Label> _lockedLabel;
    bool _isActive = false;
    /// The purchase popup is this widget's and has not been answered.
    bool _isAsking = false;
};

class ConsumableWidgetsPool
    : public Prototype::WidgetPool<ConsumableWidget, std::shared_ptr<IConsumableWidgetUIModel>> {};

/// The player's hearts and a button for each consumable that the inventory shows, rebuilt at every refresh.
class InventoryWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IInventoryWidgetUIModel>> {
public:
    static void Describe(Type<InventoryWidget>& type);

    /// Rebuilds the buttons and recolours the hearts.
    void Refresh() override;
    std::vector<ConsumableWidget*> ConsumableWidgets() const;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;

    std::vector<Ref<Image>> _heartImage;
    Ref<ConsumableWidgetsPool> _consumableWidgetsPool;
};

} // namespace Velkaro::Drovane
