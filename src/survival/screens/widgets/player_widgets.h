#pragma once

#include "engine/animation/fwd.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"

#include <memory>
#include <vector>

namespace Velkaro::Drovane {

class ICharactersSystem;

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

} // namespace Velkaro::Drovane
