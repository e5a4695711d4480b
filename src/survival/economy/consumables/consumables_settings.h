#pragma once

#include "engine/container/injected.h"
#include "engine/core/ref.h"
#include "engine/ui/fwd.h"
#include "kernel/settings/project_wide_settings.h"
#include "survival/economy/consumables/consumable_type.h"
#include "survival/economy/effects/effect_type.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Drovane {

class Consumable3D;
class DrovaneGameStaticModel;

/// A consumable's record in the game data, under the name of its `eConsumable` member.
class ConsumableStaticModel final {
public:
    static void Describe(Type<ConsumableStaticModel>& type);

    /// "money", "xp", "weapon" or the id of another resource.
    const std::string& ResourceId() const { return _resourceId; }
    /// `NONE` unless the text is a member's name, letter case included.
    eEffectType EffectType() const;
    float EffectValue() const { return _effectValue; }
    /// Seconds.
    float EffectTime() const { return _effectTime; }
    int UnlockLevel() const { return _unlockLevel; }
    /// In money.
    int BuyCost() const { return _buyCost; }

    std::string id;
    std::string _resourceId;
    std::string _effectType;
    float _effectValue = 0;
    float _effectTime = 0;
    int _unlockLevel = 0;
    int _buyCost = 0;
};

/// How a consumable shows: its icon, and the pickup that lies in a level.
struct ConsumableSettings {
    static void Describe(Type<ConsumableSettings>& type);

    eConsumable id{};
    std::shared_ptr<Engine::Sprite> icon;
    Ref<SceneObject> visual3D;
    bool shouldShowOnInventory = false;
};

/// The presentation of every consumable, and the weapons that a random weapon draws from.
class ConsumablesSettings final : public Core::ProjectWideSettings<ConsumablesSettings> {
public:
    static void Describe(Type<ConsumablesSettings>& type);

    void SetupFirstTime() override { _consumablesSettings.clear(); }
    const std::vector<ConsumableSettings>& Consumables() const { return _consumablesSettings; }
    /// Drawn anew at every call.
    eConsumable GetRandomConsumableWeapon() const;
    /// A random weapon is first drawn; none without an entry.
    const ConsumableSettings* GetConsumableSettings(eConsumable consumableType) const;

    std::vector<ConsumableSettings> _consumablesSettings;
    std::vector<eConsumable> CONSUMABLE_WEAPONS{eConsumable::P92,  eConsumable::DESERT_EAGLE, eConsumable::MP5,
                                                eConsumable::UMP5, eConsumable::M16A4,        eConsumable::SCAR_L,
                                                eConsumable::MG5};
};

/// The consumables' records of the survival game data.
class ConsumablesRepository final : public Object {
public:
    static void Describe(Type<ConsumablesRepository>& type);

    /// A random weapon is first drawn; none without a record.
    std::shared_ptr<const ConsumableStaticModel> GetStaticModel(eConsumable consumableType) const;
    /// The bound asset, else the project's; none without either.
    const ConsumablesSettings* Settings() const;

private:
    Injected<DrovaneGameStaticModel> _staticModel;
    Injected<ConsumablesSettings> _boundSettings;
    mutable std::shared_ptr<ConsumablesSettings> _loadedSettings;
    /// The name of the kind looked up last, written again in place: the records are found by name many times a frame.
    mutable std::string _lookedUpName;
};

} // namespace Velkaro::Drovane
