#pragma once

#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"

#include <memory>

namespace Velkaro::Prototype {
class IResourcesSystem;
class ValueCacheSystem;
} // namespace Velkaro::Prototype

namespace Velkaro::Drovane {

class ICharactersSystem;

/// The player's level and progress as far as the experience has landed on screen, and the weapon in hand.
class IExperienceWidgetUIModel {
public:
    virtual ~IExperienceWidgetUIModel() = default;

    virtual int Level() const = 0;
    virtual int XPForNextLevl() const = 0;
    virtual int CurrentExperience() const = 0;
    virtual float ExperienceProgress() const = 0;
    virtual std::shared_ptr<Sprite> WeaponIcon() const = 0;
};

/// Reads everything at each call. Experience still flying to the heads-up display does not count yet.
class ExperienceWidgetUIModel final : public IExperienceWidgetUIModel {
public:
    static void Describe(Type<ExperienceWidgetUIModel>& type);

    /// 0 without a player character.
    int Level() const override;
    int XPForNextLevl() const override;
    int CurrentExperience() const override;
    float ExperienceProgress() const override;
    /// None with empty hands.
    std::shared_ptr<Sprite> WeaponIcon() const override;

private:
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<Prototype::ValueCacheSystem> _valueCache;
};

/// A level badge with its progress bar and the icon of the weapon in hand.
class ExperienceWidget : public Prototype::BaseWidgetOf<std::shared_ptr<IExperienceWidgetUIModel>> {
public:
    static void Describe(Type<ExperienceWidget>& type);

private:
    void RefreshInternal() override;
    void SetDataInternal(const std::shared_ptr<IExperienceWidgetUIModel>& model) override;

    Ref<Slider> _expSlider;
    Ref<Label> _levelLabel;
    Ref<Image> _weaponBack;
    Ref<Image> _weaponIcon;
};

} // namespace Velkaro::Drovane
