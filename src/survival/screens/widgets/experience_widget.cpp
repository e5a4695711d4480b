/*
 * Feeds a level badge from the player character, the resources and the value cache. The model
 * keeps no copies: each getter looks the player up again and falls back to 0 or null when a link
 * in the chain is missing. The level is worked out from the experience that has landed, which is
 * the credited amount less what the cache holds as flying. The widget pulls these values on a
 * refresh, so it shows a change no sooner than the next one.
 */
#include "survival/screens/widgets/experience_widget.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"
#include "survival/characters/controllers/character_static_models.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/weapons/weapon_ports.h"
#include "survival/characters/weapons/weapons.h"
#include "survival/economy/resources/resource_type.h"

#include <cmath>

namespace Velkaro::Drovane {
namespace {

// Null both when there is no player and when the character is of another class, so callers need
// one check.
const PlayerCharacter* Player(ICharactersSystem& characters) {
    return dynamic_cast<const PlayerCharacter*>(characters.GetPlayerCharacter().get());
}

} // namespace

void ExperienceWidgetUIModel::Describe(Type<ExperienceWidgetUIModel>& type) {
    // The two optional systems are those CurrentExperience checks for null; the characters system
    // is used unchecked.
    type.InjectOptional<&ExperienceWidgetUIModel::_resourcesSystem>();
    type.Inject<&ExperienceWidgetUIModel::_charactersSystem>();
    type.InjectOptional<&ExperienceWidgetUIModel::_valueCache>();
}

int ExperienceWidgetUIModel::CurrentExperience() const {
    const std::string id = EnumName(eResource::xp);
    const Ref<Prototype::IResourceController> xp = _resourcesSystem ? _resourcesSystem->Find(id) : nullptr;
    const double flying = _valueCache ? _valueCache->GetValue(id) : 0;
    // With 120 credited and 30.5 still flying this gives 89, as 89.5 is rounded down. A missing
    // controller or cache counts as 0.
    return static_cast<int>(std::floor((xp ? xp->Amount() : 0) - flying));
}

int ExperienceWidgetUIModel::Level() const {
    const PlayerCharacter* player = Player(*_charactersSystem);
    // Looked up from the landed experience, so the level does not rise before the fragments that
    // earn it arrive.
    return player && player->PlayerStaticModel()
               ? player->PlayerStaticModel()->GetLevelByExperience(CurrentExperience())
               : 0;
}

int ExperienceWidgetUIModel::XPForNextLevl() const {
    const PlayerCharacter* player = Player(*_charactersSystem);
    if (!player || !player->PlayerStaticModel())
        return 0;
    // Null when the table has no level after the current one, which callers see as 0, the same as
    // without a player.
    const IDrovanePlayerLevelStaticModel* next = player->PlayerStaticModel()->GetLevelStaticModel(Level() + 1);
    return next ? next->NeededXp() : 0;
}

float ExperienceWidgetUIModel::ExperienceProgress() const {
    const PlayerCharacter* player = Player(*_charactersSystem);
    return player && player->Leveling() ? player->Leveling()->Progress() : 0;
}

std::shared_ptr<Sprite> ExperienceWidgetUIModel::WeaponIcon() const {
    const PlayerCharacter* player = Player(*_charactersSystem);
    const WeaponController* weapon = player && player->Weapons() ? player->Weapons()->CurrentWeapon() : nullptr;
    const std::shared_ptr<WeaponsSettings> settings = weapon ? WeaponsSettings::GetSettings() : nullptr;
    return settings ? settings->GetWeaponIcon(weapon->WeaponType()) : nullptr;
}

void ExperienceWidget::Describe(Type<ExperienceWidget>& type) {
    type.Field<&ExperienceWidget::_expSlider>("expSlider");
    type.Field<&ExperienceWidget::_levelLabel>("levelLabel");
    type.Field<&ExperienceWidget::_weaponBack>("weaponBack");
    type.Field<&ExperienceWidget::_weaponIcon>("weaponIcon");
}

void ExperienceWidget::SetDataInternal(const std::shared_ptr<IExperienceWidgetUIModel>& /*model*/) {
    Refresh();
}

void ExperienceWidget::RefreshInternal() {
    if (_expSlider)
        _expSlider->SetValue(Model()->ExperienceProgress());
    if (_levelLabel)
        _levelLabel->SetText(std::to_string(Model()->Level()));
    // Fetched once for both images. Without an icon the backing is hidden and the sprite set to
    // null, so that the last weapon does not linger.
    const std::shared_ptr<Sprite> icon = Model()->WeaponIcon();
    if (_weaponBack)
        _weaponBack->Owner().SetActive(icon != nullptr);
    if (_weaponIcon)
        _weaponIcon->SetSprite(icon);
}

} // namespace Velkaro::Drovane
