#pragma once

#include "engine/animation/fwd.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"
#include "modules/widgets/widget_pool.h"

#include <memory>
#include <vector>

namespace Velkaro::Prototype {
class IResourceController;
class IResourcesSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

class ICharactersSystem;
class IProductsSystem;

/// The player's health, level and experience, read from the player character at every use.
class IPlayerWidgetUIModel {
public:
    virtual ~IPlayerWidgetUIModel() = default;

    virtual float HealthProgress() const = 0;
    virtual int PlayerLevel() const = 0;
    virtual float XPProgress() const = 0;
};

class PlayerWidgetUIModel final : public IPlayerWidgetUIModel {
public:
    static void Describe(Type<PlayerWidgetUIModel>& type);

    /// 0 without a player character.
    float HealthProgress() const override;
    int PlayerLevel() const override;
    float XPProgress() const override;

private:
    Injected<ICharactersSystem> _charactersSystem;
};

/// The health bar with a slower bar behind it that shows what a hit took, the level and the experience bar. Other
/// systems refresh it directly, also while the heads-up menu is hidden; the bars catch up as it is ticked.
class PlayerWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IPlayerWidgetUIModel>> {
public:
    static void Describe(Type<PlayerWidget>& type);

    static constexpr std::string_view LEVEL_FORMAT = "<size=%30>LV</size>{0}";

    /// Without a model, nothing.
    void Refresh() override;

    float HealthValue() const;
    float SecondaryHealthValue() const;
    float XPValue() const;

private:
    void TickInternal(float deltaTime) override;

    Ref<Slider> _healthBar;
    Ref<Slider> _healthSecondaryBar;
    Ref<Label> _playerLevelLabel;
    Ref<Slider> _xpBar;
    float _healthFillSpeed = 0.5f;
    float _healthFillDelay = 1;
    float _xpFillSpeed = 0.5f;
    Ref<FeedbackPlayer> _xpGainedFeedback;
    float _secondaryDelayTimer = 0;
};

/// One step of the low-health fade: from this health ratio on, this opacity.
struct ThresholdSetup {
    static void Describe(Type<ThresholdSetup>& type);

    float Threshold = 0;
    float Alpha = 0;
};

/// A full-screen fade that darkens as the player's health falls.
class HealthFeedbackWidget : public Prototype::BaseWidget {
public:
    static void Describe(Type<HealthFeedbackWidget>& type);

    /// Clamped to 0..1.
    void SetFade(float fade);

private:
    /// The first step, in authored order, at or below the player's health ratio; none leaves the fade.
    void RefreshInternal() override;

    Ref<CanvasGroup> _fadeContainer;
    std::vector<ThresholdSetup> _thresholds;
    Injected<ICharactersSystem> _charactersSystem;
};

/// One resource the player carries: its product's picture and the whole units held.
class IResourceWidgetUIModel {
public:
    virtual ~IResourceWidgetUIModel() = default;

    virtual std::shared_ptr<Sprite> Icon() const = 0;
    virtual int Amount() const = 0;
};

class ResourceWidgetUIModel final : public IResourceWidgetUIModel {
public:
    static void Describe(Type<ResourceWidgetUIModel>& type);

    explicit ResourceWidgetUIModel(Ref<Prototype::IResourceController> resource) : _resource(resource) {}

    /// The picture of the product of the same id; none, with an error logged, when there is no such product.
    std::shared_ptr<Sprite> Icon() const override;
    /// Truncated towards zero.
    int Amount() const override;

private:
    Ref<Prototype::IResourceController> _resource;
};

/// A counter of carried resources. It shows what its model said when it was given, and is rebuilt to change.
class ResourceWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IResourceWidgetUIModel>> {
public:
    static void Describe(Type<ResourceWidget>& type);

private:
    void SetDataInternal(const std::shared_ptr<IResourceWidgetUIModel>& model) override;

    Ref<Image> _resourceIcon;
    Ref<Label> _amountLabel;
};

class ResourceWidgetsPool : public Prototype::WidgetPool<ResourceWidget, std::shared_ptr<IResourceWidgetUIModel>> {};

/// What the player carries of the goods that turn into resources, decided anew at each call.
class IPlayerResourcesWidgetUIModel {
public:
    virtual ~IPlayerResourcesWidgetUIModel() = default;

    virtual std::vector<std::shared_ptr<IResourceWidgetUIModel>> Resources() const = 0;
};

/// A counter for each product of the catalogue, in its order, whose resource the player holds more than none of; two
/// products of one resource give two counters.
class PlayerResourcesWidgetUIModel final : public IPlayerResourcesWidgetUIModel {
public:
    static void Describe(Type<PlayerResourcesWidgetUIModel>& type);

    std::vector<std::shared_ptr<IResourceWidgetUIModel>> Resources() const override;

private:
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IProductsSystem> _productsSystem;
    Injected<Container> _container;
};

/// The counters of the resources the player carries, rebuilt whole at each refresh; hidden while there are none.
class PlayerResourcesWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IPlayerResourcesWidgetUIModel>> {
public:
    static void Describe(Type<PlayerResourcesWidget>& type);

    void Refresh() override;
    const ResourceWidgetsPool* Pool() const { return _resourceWidgetsPool.Get(); }

private:
    void InitializeInternal() override;
    void DisposeInternal() override;

    Ref<ResourceWidgetsPool> _resourceWidgetsPool;
};

} // namespace Velkaro::Drovane
