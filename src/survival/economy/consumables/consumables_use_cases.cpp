/*
 * Turns a consumable kind into its result in the game: it finds the kind's record, then the
 * resource that counts its units, and spends, adds or applies from there. Spending leads into
 * UseConsumable through the resource's callback, and the queue for the next level goes through the
 * same path one entry at a time. Pickups are separate: they are instantiated from pooled templates
 * under unique ids, and the list of those ids is what allows them all to be removed together.
 * Missing records, resources or optional systems mostly end a call quietly, with 0, false or null
 * where a value is due.
 */
#include "survival/economy/consumables/consumables_use_cases.h"

#include "engine/container/container.h"
#include "engine/core/known_cast.h"
#include "engine/core/log.h"
#include "engine/crypto/hashes.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "modules/resources/resources_system.h"
#include "server/save/save_service.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/player/player_controls.h"
#include "survival/characters/weapons/weapon_ports.h"
#include "survival/characters/weapons/weapon_type.h"
#include "survival/economy/consumables/consumable_pickups.h"
#include "survival/economy/consumables/consumables_settings.h"
#include "survival/economy/effects/effect_type.h"
#include "survival/economy/money_cache/money_cache.h"
#include "survival/economy/resources/resources_ports.h"
#include "survival/world/components/components_system.h"
#include "survival/world/events/events_service.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/ports/survival_screens.h"
#include "survival/world/regions/region_elements.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace Velkaro::Drovane {
namespace {

constexpr float SPAWN_HEIGHT = 2;
constexpr float SPAWN_INTERVAL = 0.05f;

std::string UpperCase(std::string text) {
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

} // namespace

using Self = ConsumablesUseCases;

// The effects system and the repository are required, and are used below without a test. The rest
// are optional, so new code must check them before use, as the existing methods do.
void ConsumablesUseCases::Describe(Type<ConsumablesUseCases>& type) {
    type.InjectOptional<&Self::_resourcesSystem>();
    type.Inject<&Self::_effectsSystem>();
    type.InjectOptional<&Self::_saveService>();
    type.InjectOptional<&Self::_moneyCacheSystem>();
    type.Inject<&Self::_consumablesRepository>();
    type.InjectOptional<&Self::_xpResourcesUseCases>();
    type.InjectOptional<&Self::_charactersSystem>();
    type.InjectOptional<&Self::_levelsSystem>();
    type.InjectOptional<&Self::_uiSystem>();
    type.InjectOptional<&Self::_componentsSystem>();
    type.InjectOptional<&Self::_events>();
}

Prototype::IResourceController* ConsumablesUseCases::ResourceOf(const std::string& resourceId) const {
    return _resourcesSystem ? _resourcesSystem->Find(resourceId).Get() : nullptr;
}

Prototype::IResourceController* ConsumablesUseCases::ResourceOf(const ConsumableStaticModel& record) const {
    return ResourceOf(record.ResourceId());
}

// Picks one outcome from the record, and the order of the tests matters: an effect type comes
// before the resource id, so a record with an effect and the resource "money" applies the effect
// and adds no money. No unit is taken here; TrySpendConsumable does that before calling.
void ConsumablesUseCases::UseConsumable(eConsumable consumableType) {
    const auto record = _consumablesRepository->GetStaticModel(consumableType);
    if (!record)
        return;
    const auto player = _charactersSystem ? _charactersSystem->GetPlayerCharacter() : nullptr;
    if (const eEffectType effectType = record->EffectType(); effectType != eEffectType::NONE) {
        if (player) {
            const auto effect = _effectsSystem->Create({.EntityId = player->Id(),
                                                        .EffectType = effectType,
                                                        .EffectValue = record->EffectValue(),
                                                        .EffectTime = record->EffectTime()});
            effect->ApplyEffect();
        }
    } else if (record->ResourceId() == "money") {
        // The cast drops the fraction, so a value of 25.9 adds 25.
        if (_moneyCacheSystem)
            _moneyCacheSystem->AddToCache(static_cast<int>(record->EffectValue()));
    } else if (record->ResourceId() == "weapon") {
        // Without a player the cast yields null, and the branch does nothing.
        auto* character = dynamic_cast<IDrovaneCharacterController*>(player.get());
        // The weapon is read from the record and not from the parameter, which still says
        // RANDOM_WEAPON when the repository has drawn one.
        const std::optional<eWeaponType> weapon = ParseEnum<eWeaponType>(record->id);
        if (character && weapon && character->Weapons())
            character->Weapons()->UseWeapon(*weapon);
    } else if (!ConsumableTypes::IsLevelResourceConsumable(consumableType)) {
        ShowXPFeedbackOnPlayer();
        if (Prototype::IResourceController* resource = ResourceOf(*record)) {
            resource->Add(record->EffectValue());
            // Checked after the addition, so that the level test sees the new amount.
            if (record->ResourceId() == "xp" && _xpResourcesUseCases)
                _xpResourcesUseCases->CheckLevelUp();
        }
    } else {
        UseLevelResourceConsumable(consumableType);
    }
    // Reached from every branch above, even one that changed nothing; only a missing record leaves
    // earlier.
    if (_uiSystem && _uiSystem->IsMenuVisible(eSurvivalMenu::Gameplay))
        _uiSystem->RefreshGameplayMenu();
}

void ConsumablesUseCases::UseLevelResourceConsumable(eConsumable consumableType) {
    const auto record = _consumablesRepository->GetStaticModel(consumableType);
    if (!record)
        return;
    const eResource resourceType = ConsumableTypes::ToResource(consumableType);
    Prototype::IResourceController* resource = ResourceOf(*record);
    // Without the resource nothing was collected, so no event goes out either.
    if (!resource)
        return;
    resource->Add(record->EffectValue());
    // The resource gets the value as it is, while the event carries a whole, unsigned amount: 2.7
    // becomes 2. Negative values are raised to 0 first, because converting a negative float such
    // as -5 to an unsigned integer is undefined.
    const ResourceCollectedEvent collected{.ResourceType = resourceType,
                                           .Amount = static_cast<std::uint32_t>(std::max(0.f, record->EffectValue()))};
    if (!_events)
        return;
    _events->Publish(GameplayEvents::RESOURCE_COLLECTED, collected);
    // The same event goes out again under a name built from the resource's upper-case name, so a
    // listener can follow one resource without filtering the general event.
    _events->Publish(
        fmt::format(fmt::runtime(GameplayEvents::RESOURCE_COLLECTED_FORMAT), UpperCase(EnumName(resourceType))),
        collected);
}

void ConsumablesUseCases::ShowXPFeedbackOnPlayer() {
    if (!_charactersSystem)
        return;
    // Stops at the first player character, whether or not its brain is of the kind that shows the
    // feedback.
    for (const auto& character : _charactersSystem->Characters())
        if (auto* player = dynamic_cast<IDrovanePlayerCharacterController*>(character.get())) {
            if (auto* brain = dynamic_cast<DrovaneCharacterPlayerBrain*>(player->Brain()))
                brain->OnXPGained();
            return;
        }
}

// Raises the stock only: the consumable is not applied, so its record's effect value plays no part
// here.
void ConsumablesUseCases::AddConsumable(eConsumable consumableType, int amount) {
    const auto record = _consumablesRepository->GetStaticModel(consumableType);
    Prototype::IResourceController* resource = record ? ResourceOf(*record) : nullptr;
    if (!resource)
        return;
    resource->Add(amount);
    if (_saveService)
        _saveService->Save();
}

bool ConsumablesUseCases::CanSpendConsumable(eConsumable consumableType) const {
    return GetConsumableAmount(consumableType) > 0;
}

// Makes no check of the stock beforehand. The resource's answer decides, and everything that
// follows a successful spend belongs in the callback, not after the call.
void ConsumablesUseCases::TrySpendConsumable(eConsumable consumableType) {
    const auto record = _consumablesRepository->GetStaticModel(consumableType);
    Prototype::IResourceController* resource = record ? ResourceOf(*record) : nullptr;
    if (!resource)
        return;
    resource->Spend(1, {this, [this, consumableType](bool spent) {
                            if (!spent)
                                return;
                            UseConsumable(consumableType);
                            // Saved after use, so that one save covers both the unit spent and
                            // whatever the use added to the resources.
                            if (_saveService)
                                _saveService->Save();
                        }});
}

void ConsumablesUseCases::AddToStartConsumables(eConsumable consumableType) {
    _startConsumables.push_back(consumableType);
}

// Each entry in the queue costs its own unit. If the same consumable is queued twice and one unit
// is held, the first is used and the second finds nothing to spend.
void ConsumablesUseCases::ConsumeStartLevelConsumables() {
    // Taken out first: one that is passed over must not be charged again at the next level.
    const std::vector<eConsumable> chosen = std::exchange(_startConsumables, {});
    for (const eConsumable consumable : chosen) {
        const auto record = _consumablesRepository->GetStaticModel(consumable);
        // TrySpendConsumable would return silently in this case; the test is repeated here so that
        // the log says which choice was dropped.
        if (!record || !ResourceOf(*record)) {
            Log::Warning("#Consumables# The chosen {} has no record or resource, and is passed over",
                         EnumName(consumable));
            continue;
        }
        TrySpendConsumable(consumable);
    }
}

int ConsumablesUseCases::GetConsumableAmount(eConsumable consumableType) const {
    const auto record = _consumablesRepository->GetStaticModel(consumableType);
    const Prototype::IResourceController* resource = record ? ResourceOf(*record) : nullptr;
    // Fractions are cut off: 2.9 counts as 2, and 0.9 as 0, which CanSpendConsumable reports as
    // not spendable.
    return resource ? static_cast<int>(resource->Amount()) : 0;
}

bool ConsumablesUseCases::IsUnlocked(eConsumable consumableType) const {
    const auto record = _consumablesRepository->GetStaticModel(consumableType);
    // A missing record or levels system means locked. The 0 that GetUnlockLevel gives for a
    // missing record must therefore not be read as unlocked.
    return record && _levelsSystem && _levelsSystem->CurrentLevel() >= record->UnlockLevel();
}

int ConsumablesUseCases::GetUnlockLevel(eConsumable consumableType) const {
    const auto record = _consumablesRepository->GetStaticModel(consumableType);
    return record ? record->UnlockLevel() : 0;
}

int ConsumablesUseCases::GetConsumableBuyCost(eConsumable consumableType) const {
    const auto record = _consumablesRepository->GetStaticModel(consumableType);
    return record ? record->BuyCost() : 0;
}

std::shared_ptr<Engine::Sprite> ConsumablesUseCases::GetConsumableIcon(eConsumable consumableType) const {
    const ConsumableSettings* entry = GetConsumableSettings(consumableType);
    return entry ? entry->icon : nullptr;
}

const ConsumableSettings* ConsumablesUseCases::GetConsumableSettings(eConsumable consumableType) const {
    const ConsumablesSettings* settings = _consumablesRepository->Settings();
    return settings ? settings->GetConsumableSettings(consumableType) : nullptr;
}

// Matches by effect type, not by the consumable that caused it, so two consumables sharing a type
// both count as active while one effect runs. The pointer is borrowed from the effects system's
// list: read it at once and don't keep it.
const IEffectController* ConsumablesUseCases::ActiveEffectOf(eConsumable consumableType) const {
    const auto record = _consumablesRepository->GetStaticModel(consumableType);
    const auto player = _charactersSystem ? _charactersSystem->GetPlayerCharacter() : nullptr;
    if (!record || !KnownCast<const IDrovanePlayerCharacterController>(player.get()))
        return nullptr;
    for (const auto& effect : _effectsSystem->GetEntityEffects(player->Id()))
        if (effect->Type() == record->EffectType())
            return effect.get();
    return nullptr;
}

bool ConsumablesUseCases::IsConsumableActive(eConsumable consumableType) const {
    return ActiveEffectOf(consumableType) != nullptr;
}

float ConsumablesUseCases::GetConsumableActiveProgress(eConsumable consumableType) const {
    const IEffectController* effect = ActiveEffectOf(consumableType);
    // An effect with 4 of its 10 seconds left gives 0.4. The test for a zero total avoids a
    // division by zero, so such an effect reads 0 here while IsConsumableActive is still true.
    return effect && effect->TotalTime() != 0 ? effect->RemainingTime() / effect->TotalTime() : 0;
}

float ConsumablesUseCases::GetRemainingActiveTime(eConsumable consumableType) const {
    const IEffectController* effect = ActiveEffectOf(consumableType);
    return effect ? effect->RemainingTime() : 0;
}

// The shared first step of the spawn methods. It leaves the position alone, so each caller has to
// place the pickup it gets back.
Consumable3D* ConsumablesUseCases::SpawnConsumableInternal(eConsumable consumableType) {
    const ConsumableSettings* entry = GetConsumableSettings(consumableType);
    if (!entry || !entry->visual3D || !_componentsSystem)
        return nullptr;
    // The fresh UUID keeps two pickups of one kind apart, since the id is the handle by which a
    // pickup is later despawned.
    const std::string id = fmt::format("Consumable - {} - {}", EnumName(consumableType), Engine::NewUuid());
    const Ref<SceneObject> object = _componentsSystem->InstantiateTemplateWithPool(*entry->visual3D, id);
    Consumable3D* consumable = object ? object->GetComponent<Consumable3D>() : nullptr;
    if (!consumable) {
        // An object lacking the component is given back at once; its id never reaches the list, so
        // DespawnAllConsumables would not find it.
        if (object)
            _componentsSystem->DespawnTemplateWithPool(id);
        return nullptr;
    }
    // The component and the list must hold the same text, because DespawnConsumable searches the
    // list for the component's id.
    consumable->Set(id);
    _spawnedConsumablesIds.push_back(id);
    return consumable;
}

Consumable3D* ConsumablesUseCases::SpawnLootConsumable(eConsumable consumableType, Vec3 position) {
    Consumable3D* consumable = SpawnConsumableInternal(consumableType);
    if (consumable)
        consumable->GetTransform().SetPosition(position + Vec3(0, SPAWN_HEIGHT, 0));
    return consumable;
}

Consumable3D* ConsumablesUseCases::SpawnRegionConsumable(eConsumable consumableType,
                                                         const ConsumableSpawnRegionWorldElement& region) {
    Consumable3D* consumable = SpawnLootConsumable(consumableType, region.GetTransform().Position());
    if (consumable)
        consumable->PlaySpawnFeedback();
    return consumable;
}

Consumable3D* ConsumablesUseCases::SpawnAirdropConsumable(eConsumable consumableType,
                                                          const ConsumableSpawnRegionWorldElement& region, int index,
                                                          bool set) {
    Consumable3D* consumable = SpawnConsumableInternal(consumableType);
    if (!consumable)
        return nullptr;
    const Engine::Transform& transform = region.GetTransform();
    // Neighbours stand 0.5 units apart. For indices 0, 1 and 2 the first set gets 0, 0.5 and 1,
    // and the second -0.5, -1 and -1.5. The extra 1 keeps the second set off the centre place,
    // which the first already uses.
    const float side = static_cast<float>(index + (set ? 1 : 0)) * 0.5f * (set ? -1.f : 1.f);
    consumable->GetTransform().SetPosition(transform.Position() + Vec3(0, 3, 0) + transform.Forward() * 3.f +
                                           transform.Right() * side);
    return consumable;
}

void ConsumablesUseCases::SpawnMultipleConsumables(const std::vector<eConsumable>& consumables, Vec3 spawnPosition) {
    // The first pickup needs no wait and the third comes after two intervals, at 0.1 s. The
    // callbacks run after this method has returned, so they hold copies of the kind and the point
    // instead of references to the arguments.
    Sequence sequence = Tweens::NewSequence().SetTarget(*this);
    for (const eConsumable consumable : consumables)
        sequence
            .AppendCallback({this,
                             [this, consumable, spawnPosition] {
                                 if (Consumable3D* pickup = SpawnLootConsumable(consumable, spawnPosition))
                                     pickup->PlaySpawnAnimation();
                             }})
            .AppendInterval(SPAWN_INTERVAL);
}

// Retires one pickup. Its id is still read after Dispose, so Dispose must leave UniqueID intact.
void ConsumablesUseCases::DespawnConsumable(Consumable3D& consumable) {
    consumable.Dispose();
    // The id is taken out of the list rather than copied, which would ask the heap for a text at each pickup.
    std::string id;
    if (const auto listed = std::ranges::find(_spawnedConsumablesIds, consumable.UniqueID);
        listed != _spawnedConsumablesIds.end()) {
        // Moving leaves the list entry with an unspecified text, which is why it is erased
        // straight away.
        id = std::move(*listed);
        _spawnedConsumablesIds.erase(listed);
    } else {
        // A pickup that is no longer listed is still despawned, under a copy of its own id.
        id = consumable.UniqueID;
    }
    if (_componentsSystem)
        _componentsSystem->DespawnTemplateWithPool(id);
    std::erase(_spawnedConsumablesIds, id);
}

void ConsumablesUseCases::DespawnAllConsumables() {
    // The list is emptied before the first despawn, so the loop runs over its own copy and cannot
    // be upset by changes to the member. The ids are forgotten even when there is no components
    // system.
    const std::vector<std::string> spawned = std::exchange(_spawnedConsumablesIds, {});
    if (_componentsSystem)
        for (const std::string& id : spawned)
            _componentsSystem->DespawnTemplateWithPool(id);
}

void ConsumablesUseCases::ApplyForce(Consumable3D& consumable, Vec3 originPos, float launchAngle, float horizontalForce,
                                     float verticalForce) {
    auto* body = consumable.GetComponent<Engine::Rigidbody>();
    if (!body)
        return;
    // The direction keeps its height difference, so the "horizontal" force also lifts a pickup
    // that lies above the origin. With the origin at zero, a pickup at (4, 0, 3), no angle and
    // forces of 5 and 2, the direction is (0.8, 0, 0.6) and the impulse (4, 2, 3).
    const Vec3 direction = Normalized(consumable.GetTransform().Position() - originPos);
    const Vec3 turned = AngleAxis(launchAngle, Vec3(0, 1, 0)) * direction;
    body->AddForce(turned * horizontalForce + Vec3(0, 1, 0) * verticalForce, Engine::ForceMode::Impulse);
}

void ConsumablesHacks::Describe(Type<ConsumablesHacks>& type) {
    type.Base<Engine::Component>();
    type.Inject<&ConsumablesHacks::_consumablesUseCases>();
    type.Field<&ConsumablesHacks::_consumableType>("_consumableType");
    type.Field<&ConsumablesHacks::_amount>("_amount");
}

void ConsumablesHacks::AddConsumable() {
    _consumablesUseCases->AddConsumable(_consumableType, _amount);
}

void ConsumablesHacks::SpendConsumable() {
    // Tops up only when not even one unit is held, so repeated calls use up the stock before
    // adding to it again.
    if (!_consumablesUseCases->CanSpendConsumable(_consumableType))
        _consumablesUseCases->AddConsumable(_consumableType, _amount);
    _consumablesUseCases->TrySpendConsumable(_consumableType);
}

void ConsumablesHacks::AddAllConsumables() {
    for (const eConsumable consumable : EnumValues<eConsumable>())
        if (_consumablesUseCases->GetConsumableSettings(consumable))
            _consumablesUseCases->AddConsumable(consumable, _amount);
}

void ConsumablesHacks::AddConsumablesToSpawn() {
    // Stock comes first, because the two queued below are paid for with held units when the level
    // starts.
    AddAllConsumables();
    _consumablesUseCases->AddToStartConsumables(eConsumable::ADDITIONAL_TIME);
    _consumablesUseCases->AddToStartConsumables(eConsumable::XP_REWARD);
}

void ConsumablesInstaller::InstallBindings(Container& container) {
    // The concrete class matters as well as the interface: ConsumablesHacks injects it to reach
    // AddConsumable, which the interface lacks.
    container.Bind<ConsumablesUseCases>().As<IConsumablesUseCases>();
    // Needed by the use cases, which inject the repository as a required dependency.
    container.Bind<ConsumablesRepository>();
}

} // namespace Velkaro::Drovane
