/*
 * Supplies and animates the player's health, level and experience display, the low-health fade and
 * the counters of carried resources. The models read the characters, resources and products on
 * demand and keep no copies, so the sliders themselves hold the values last shown. A refresh
 * compares fresh health and experience with those sliders, and the tick then moves the slower bars
 * over time. The fade and the counters have no tick here: they change when refreshed or given
 * data.
 */
#include "survival/screens/widgets/player_widgets.h"

#include "engine/animation/feedback_player.h"
#include "engine/core/known_cast.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "modules/resources/resources_system.h"
#include "survival/characters/controllers/character_static_models.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/products/products.h"

#include <cmath>

namespace Velkaro::Drovane {
namespace {

// The pointer is borrowed from the shared character, so callers check it for null, use it within
// one call and do not store it.
const IDrovanePlayerCharacterController* Player(ICharactersSystem& characters) {
    return KnownCast<const IDrovanePlayerCharacterController>(characters.GetPlayerCharacter().get());
}

// Stops at the target instead of passing it: from 0.2 towards 0.5, a step of 0.4 gives 0.5, not
// 0.6. The step must not be negative, or the value moves away from the target.
float MoveTowards(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

} // namespace

void PlayerWidgetUIModel::Describe(Type<PlayerWidgetUIModel>& type) {
    type.Inject<&PlayerWidgetUIModel::_charactersSystem>();
}

float PlayerWidgetUIModel::HealthProgress() const {
    const IDrovanePlayerCharacterController* player = Player(*_charactersSystem);
    // A character without attributes or a static model also reads as 0, which a refresh shows like
    // any other drop in health.
    if (!player || !player->Attributes() || !player->PlayerStaticModel())
        return 0;
    // 45 health of a maximum of 60 gives 0.75.
    return player->Attributes()->GetAttributeValue(eCharacterAttributeType::CURRENT_HP) /
           static_cast<float>(player->PlayerStaticModel()->MaxHP());
}

int PlayerWidgetUIModel::PlayerLevel() const {
    const IDrovanePlayerCharacterController* player = Player(*_charactersSystem);
    return player && player->Leveling() ? player->Leveling()->Level() : 0;
}

float PlayerWidgetUIModel::XPProgress() const {
    const auto* player = KnownCast<const PlayerCharacter>(_charactersSystem->GetPlayerCharacter().get());
    return player && player->Leveling() ? player->Leveling()->Progress() : 0;
}

void PlayerWidget::Describe(Type<PlayerWidget>& type) {
    type.Field<&PlayerWidget::_healthBar>("healthBar");
    type.Field<&PlayerWidget::_healthSecondaryBar>("healthSecondaryBar");
    type.Field<&PlayerWidget::_playerLevelLabel>("playerLevelLabel");
    type.Field<&PlayerWidget::_xpBar>("xpBar");
    type.Field<&PlayerWidget::_healthFillSpeed>("healthFillSpeed");
    type.Field<&PlayerWidget::_healthFillDelay>("healthFillDelay");
    type.Field<&PlayerWidget::_xpFillSpeed>("xpFillSpeed");
    type.Field<&PlayerWidget::_xpGainedFeedback>("xpGainedFeedback");
}

float PlayerWidget::HealthValue() const {
    return _healthBar->Value();
}

float PlayerWidget::SecondaryHealthValue() const {
    return _healthSecondaryBar->Value();
}

float PlayerWidget::XPValue() const {
    return _xpBar->Value();
}

void PlayerWidget::Refresh() {
    if (!HasModel())
        return;
    const float health = Model()->HealthProgress();
    // Must run before the main bar is overwritten, as that bar still holds the previous health. A
    // drop only arms the delay, and a further hit arms it afresh; a rise moves the second bar at
    // once. Unchanged health does neither, so extra refreshes do not prolong the wait.
    if (health < _healthBar->Value())
        _secondaryDelayTimer = _healthFillDelay;
    else if (health > _healthBar->Value())
        _healthSecondaryBar->SetValue(health);
    _healthBar->SetValue(health);
    if (_playerLevelLabel) {
        // Formatted on the stack: the label takes the text only when it differs.
        fmt::memory_buffer level;
        fmt::format_to(std::back_inserter(level), fmt::runtime(LEVEL_FORMAT), Model()->PlayerLevel());
        _playerLevelLabel->SetText({level.data(), level.size()});
    }
    // The experience bar is left to the tick, so here it still holds what was last shown, and a
    // higher progress means a gain that the bar has yet to fill.
    if (Model()->XPProgress() > _xpBar->Value() && _xpGainedFeedback)
        _xpGainedFeedback->Play();
}

void PlayerWidget::TickInternal(float deltaTime) {
    if (!HasModel())
        return;
    const float xp = Model()->XPProgress();
    // Gains fill gradually, while a progress below the bar is taken over at once, so the bar never
    // runs backwards over several frames.
    if (_xpBar->Value() < xp)
        _xpBar->SetValue(MoveTowards(_xpBar->Value(), xp, _xpFillSpeed * deltaTime));
    else if (_xpBar->Value() > xp)
        _xpBar->SetValue(xp);

    const float health = _healthBar->Value();
    // After a hit from 0.8 to 0.5, with a delay of 1 and a speed of 0.5, the second bar stays at
    // 0.8 for about a second and then drains in 0.6 seconds. The tick that uses up the delay does
    // not drain yet; the next one does.
    if (_healthSecondaryBar->Value() > health) {
        if (_secondaryDelayTimer > 0)
            _secondaryDelayTimer -= deltaTime;
        else
            _healthSecondaryBar->SetValue(
                MoveTowards(_healthSecondaryBar->Value(), health, _healthFillSpeed * deltaTime));
    } else {
        _healthSecondaryBar->SetValue(health);
    }
}

void ThresholdSetup::Describe(Type<ThresholdSetup>& type) {
    type.Field<&ThresholdSetup::Threshold>("Threshold");
    type.Field<&ThresholdSetup::Alpha>("Alpha");
}

void HealthFeedbackWidget::Describe(Type<HealthFeedbackWidget>& type) {
    type.Field<&HealthFeedbackWidget::_fadeContainer>("fadeContainer");
    type.Field<&HealthFeedbackWidget::_thresholds>("thresholds");
    // Optional, so the refresh has to check this system for null before asking it for the player.
    type.InjectOptional<&HealthFeedbackWidget::_charactersSystem>();
}

void HealthFeedbackWidget::SetFade(float fade) {
    const float clamped = std::clamp(fade, 0.0f, 1.0f);
    if (_fadeContainer)
        _fadeContainer->SetAlpha(clamped);
    Log::Message("#Debug# Applying {} to health feedback", clamped);
}

void HealthFeedbackWidget::RefreshInternal() {
    const auto* player =
        _charactersSystem ? KnownCast<const PlayerCharacter>(_charactersSystem->GetPlayerCharacter().get()) : nullptr;
    // Rounded down to whole points, so 0.6 health counts as 0. Without a player this is 0 of 100,
    // a ratio of 0.
    const int hp =
        player && player->Attributes()
            ? static_cast<int>(std::floor(player->Attributes()->GetAttributeValue(eCharacterAttributeType::CURRENT_HP)))
            : 0;
    const int max = player && player->PlayerStaticModel() ? player->PlayerStaticModel()->MaxHP() : 100;
    const float ratio = static_cast<float>(hp) / static_cast<float>(max);
    // The first match wins, so thresholds need to be authored from high to low. With 0.5, 0.25 and
    // 0, a ratio of 0.3 skips the first and takes the opacity of 0.25; were 0 listed first, it
    // would match every ratio from 0 up.
    for (const ThresholdSetup& entry : _thresholds)
        if (entry.Threshold <= ratio)
            return SetFade(entry.Alpha);
}

// Nothing to register: the resource arrives through the constructor.
void ResourceWidgetUIModel::Describe(Type<ResourceWidgetUIModel>& /*type*/) {}

std::shared_ptr<Sprite> ResourceWidgetUIModel::Icon() const {
    const std::shared_ptr<ProductSettings> settings = ProductSettings::GetSettings();
    const ProductSettingsStaticModel* product =
        settings && _resource ? settings->GetProductSettings(_resource->Resource()) : nullptr;
    return product ? product->ProductSprite : nullptr;
}

int ResourceWidgetUIModel::Amount() const {
    return _resource ? static_cast<int>(std::trunc(_resource->Amount())) : 0;
}

void ResourceWidget::Describe(Type<ResourceWidget>& type) {
    type.Field<&ResourceWidget::_resourceIcon>("resourceIcon");
    type.Field<&ResourceWidget::_amountLabel>("amountLabel");
}

void ResourceWidget::SetDataInternal(const std::shared_ptr<IResourceWidgetUIModel>& model) {
    // A null model leaves the previous picture and count in place.
    if (!model)
        return;
    if (_resourceIcon) {
        const std::shared_ptr<Sprite> icon = model->Icon();
        _resourceIcon->SetSprite(icon);
        // A resource without a product shows its count alone rather than a blank square.
        _resourceIcon->Owner().SetActive(icon != nullptr);
    }
    if (_amountLabel)
        _amountLabel->SetText(std::to_string(model->Amount()));
}

void PlayerResourcesWidgetUIModel::Describe(Type<PlayerResourcesWidgetUIModel>& type) {
    type.Inject<&PlayerResourcesWidgetUIModel::_resourcesSystem>();
    type.Inject<&PlayerResourcesWidgetUIModel::_productsSystem>();
    type.Inject<&PlayerResourcesWidgetUIModel::_container>();
}

std::vector<std::shared_ptr<IResourceWidgetUIModel>> PlayerResourcesWidgetUIModel::Resources() const {
    std::vector<std::shared_ptr<IResourceWidgetUIModel>> counters;
    for (const std::shared_ptr<const IProductStaticModel>& product : _productsSystem->GetAllProducts()) {
        if (!product || !product->HasCurrencyAssociated())
            continue;
        // Looked up by the product's currency, and a resource that is not found is skipped like an
        // empty one. An amount of 0.4 still passes, and its counter then reads 0 because the count
        // is truncated.
        const Ref<Prototype::IResourceController> resource = _resourcesSystem->Find(product->GetCurrencyAssociated());
        if (resource && resource->Amount() > 0)
            counters.push_back(_container->Create<ResourceWidgetUIModel>(resource));
    }
    return counters;
}

void PlayerResourcesWidget::Describe(Type<PlayerResourcesWidget>& type) {
    type.Field<&PlayerResourcesWidget::_resourceWidgetsPool>("resourceWidgetsPool");
}

void PlayerResourcesWidget::InitializeInternal() {
    if (_resourceWidgetsPool)
        _resourceWidgetsPool->Initialize();
}

void PlayerResourcesWidget::DisposeInternal() {
    if (_resourceWidgetsPool)
        _resourceWidgetsPool->Dispose();
}

void PlayerResourcesWidget::Refresh() {
    BaseWidgetOf::Refresh();
    if (!_resourceWidgetsPool)
        return;
    // Cleared before the model is checked, so a widget without a model keeps no old counters.
    _resourceWidgetsPool->DespawnWidgets();
    if (!HasModel())
        return;
    _resourceWidgetsPool->SpawnWidgets(Model()->Resources());
    // Asked only after spawning, as the answer depends on the counters just made.
    _resourceWidgetsPool->Owner().SetActive(_resourceWidgetsPool->HasWidgets());
}

} // namespace Velkaro::Drovane
