/*
 * Reads consumables' data from two sources: records of the game data, found by enum name, and
 * presentation entries, found by enum value. The repository is the way in to both: it searches the
 * static model for a record itself, and hands out the settings asset for the caller to search. In
 * either lookup a random weapon is swapped for a drawn one before the search. Each lookup draws
 * for itself, so two in a row can land on different weapons.
 */
#include "survival/economy/consumables/consumables_settings.h"

#include "engine/core/random.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/ui/sprite.h"
#include "survival/world/root/drovane_game_static_model.h"

namespace Velkaro::Drovane {

void ConsumableStaticModel::Describe(Type<ConsumableStaticModel>& type) {
    type.Field<&ConsumableStaticModel::id>("id");
    type.Field<&ConsumableStaticModel::_resourceId>("resource_id");
    type.Field<&ConsumableStaticModel::_effectType>("effect_type");
    type.Field<&ConsumableStaticModel::_effectValue>("effect_value");
    type.Field<&ConsumableStaticModel::_effectTime>("effect_time");
    type.Field<&ConsumableStaticModel::_unlockLevel>("unlock_level");
    type.Field<&ConsumableStaticModel::_buyCost>("buy_cost");
}

eEffectType ConsumableStaticModel::EffectType() const {
    return ParseEnum<eEffectType>(_effectType).value_or(eEffectType::NONE);
}

void ConsumableSettings::Describe(Type<ConsumableSettings>& type) {
    type.Field<&ConsumableSettings::id>("id");
    type.Field<&ConsumableSettings::icon>("icon");
    type.Field<&ConsumableSettings::visual3D>("visual3D");
    type.Field<&ConsumableSettings::shouldShowOnInventory>("shouldShowOnInventory");
}

void ConsumablesSettings::Describe(Type<ConsumablesSettings>& type) {
    type.Field<&ConsumablesSettings::_consumablesSettings>("_consumablesSettings");
    type.Field<&ConsumablesSettings::CONSUMABLE_WEAPONS>("CONSUMABLE_WEAPONS");
}

eConsumable ConsumablesSettings::GetRandomConsumableWeapon() const {
    // With no weapons to draw from, the placeholder comes back unchanged, and the lookups then
    // search for an entry or record of that very kind.
    if (CONSUMABLE_WEAPONS.empty())
        return eConsumable::RANDOM_WEAPON;
    // The upper bound has to be exclusive: the default list of seven weapons needs an index from 0
    // to 6.
    return CONSUMABLE_WEAPONS[Random().Range(0, static_cast<int>(CONSUMABLE_WEAPONS.size()))];
}

const ConsumableSettings* ConsumablesSettings::GetConsumableSettings(eConsumable consumableType) const {
    // The pointer returned points into the settings' own list, so it must not outlive the settings
    // or a change to that list.
    if (consumableType == eConsumable::RANDOM_WEAPON)
        consumableType = GetRandomConsumableWeapon();
    for (const ConsumableSettings& entry : _consumablesSettings)
        if (entry.id == consumableType)
            return &entry;
    return nullptr;
}

void ConsumablesRepository::Describe(Type<ConsumablesRepository>& type) {
    type.InjectOptional<&ConsumablesRepository::_staticModel>();
    type.InjectOptional<&ConsumablesRepository::_boundSettings>();
}

const ConsumablesSettings* ConsumablesRepository::Settings() const {
    if (const ConsumablesSettings* bound = _boundSettings.Get())
        return bound;
    // Loaded at the first call that finds no bound asset, then kept, so the raw pointer stays
    // valid while the repository lives. A load that gave nothing is tried again next time.
    if (!_loadedSettings)
        _loadedSettings = ConsumablesSettings::GetSettings();
    return _loadedSettings.get();
}

std::shared_ptr<const ConsumableStaticModel> ConsumablesRepository::GetStaticModel(eConsumable consumableType) const {
    if (consumableType == eConsumable::RANDOM_WEAPON)
        if (const ConsumablesSettings* settings = Settings())
            consumableType = settings->GetRandomConsumableWeapon();
    if (!_staticModel)
        return nullptr;
    const auto& names = EnumTableOf<eConsumable>().Entries();
    const auto named = std::ranges::find(names, static_cast<int>(consumableType), &EnumTable::Entry::value);
    // A value outside the enum's table still gets a text from EnumName, so the search below simply
    // runs with that. Although the method is const, it writes this shared member, so calls must
    // not overlap on several threads.
    if (named == names.end())
        _lookedUpName = EnumName(consumableType);
    else
        _lookedUpName = named->name;
    const auto found = _staticModel->consumables.find(_lookedUpName);
    return found == _staticModel->consumables.end() ? nullptr : found->second;
}

} // namespace Velkaro::Drovane
