/*
 * Counts ammunition for weapons and refills it at reload points. The player's controller takes its
 * capacity from the character's static model, while the weapon's own controller holds a single
 * round; both report changes to an optional emitter under the holder's id. A reload point
 * registers itself as a deposit, and its sensor adapter turns a character standing inside into
 * AddAmmo on the current weapon.
 */
#include "survival/characters/weapons/ammunition.h"

#include "engine/animation/feedback_player.h"
#include "engine/reflect/type.h"
#include "survival/characters/controllers/character_static_models.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/weapons/weapons.h"

#include <algorithm>

namespace Velkaro::Drovane {

// The player's.

void PlayerAmmoController::Describe(Type<PlayerAmmoController>& type) {
    type.Field<&PlayerAmmoController::_noAmmoFeedback>("noAmmoFeedback");
    type.InjectOptional<&PlayerAmmoController::_ammoEventsEmitter>();
}

std::uint32_t PlayerAmmoController::MaxAmmo() const {
    const IDrovanePlayerStaticModel* model = _playerCharacter ? _playerCharacter->PlayerStaticModel() : nullptr;
    // A negative maximum becomes 0 before the cast; -1 would otherwise turn into 4294967295.
    // Without a character or model the capacity is 0 too, so nothing can be added.
    return model ? static_cast<std::uint32_t>(std::max(model->MaxAmmo(), 0)) : 0;
}

void PlayerAmmoController::Initialize(IWeaponHolder&) {
    if (auto* behaviour = Owner().GetComponentInParent<DrovaneCharacterControllerBehaviour>())
        _playerCharacter = dynamic_cast<IDrovanePlayerCharacterController*>(behaviour->BoundCharacter());
    // Filled only after the character is looked up, because MaxAmmo reads it.
    _currentAmmo = MaxAmmo();
}

void PlayerAmmoController::ConsumeAmmo() {
    // The count is unsigned, so taking one from 0 would wrap to the largest value. The event below
    // goes out even when the count was already 0.
    if (_currentAmmo > 0)
        --_currentAmmo;
    if (_ammoEventsEmitter && _playerCharacter)
        _ammoEventsEmitter->OnAmmoDecreased(_playerCharacter->Id(), *this);
}

void PlayerAmmoController::AddAmmo(std::uint32_t amount) {
    const std::uint32_t capacity = MaxAmmo();
    // A full weapon returns without an event.
    if (_currentAmmo >= capacity)
        return;
    // Summed in 64 bits: 5 plus 4294967295 would wrap to 4 in 32 bits, whereas here the sum stays
    // large and is cut to the capacity.
    _currentAmmo = static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t(_currentAmmo) + amount, capacity));
    if (_ammoEventsEmitter && _playerCharacter)
        _ammoEventsEmitter->OnAmmoIncreased(_playerCharacter->Id(), *this);
}

void PlayerAmmoController::PlayNoAmmoFeedback() {
    if (_noAmmoFeedback)
        _noAmmoFeedback->Play();
}

// A count of its own.

void WeaponAmmoController::Describe(Type<WeaponAmmoController>& type) {
    type.Field<&WeaponAmmoController::_hasInfinityAmmo>("hasInfinityAmmo");
    type.InjectOptional<&WeaponAmmoController::_ammoEventsEmitter>();
}

void WeaponAmmoController::Initialize(IWeaponHolder& weaponHolder) {
    // Only the address is kept, so the holder must outlive its use here.
    _weaponHolder = &weaponHolder;
    _maxAmmo = 1;
    _currentAmmo = 1;
}

void WeaponAmmoController::ConsumeAmmo() {
    if (_currentAmmo > 0)
        --_currentAmmo;
    if (_ammoEventsEmitter && _weaponHolder)
        _ammoEventsEmitter->OnAmmoDecreased(_weaponHolder->HolderId(), *this);
}

void WeaponAmmoController::AddAmmo(std::uint32_t amount) {
    if (_currentAmmo >= _maxAmmo)
        return;
    _currentAmmo = static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t(_currentAmmo) + amount, _maxAmmo));
    if (_ammoEventsEmitter && _weaponHolder)
        _ammoEventsEmitter->OnAmmoIncreased(_weaponHolder->HolderId(), *this);
}

// The emitter.

void PlayerAmmoEventsEmitter::Describe(Type<PlayerAmmoEventsEmitter>& type) {
    type.InjectOptional<&PlayerAmmoEventsEmitter::_charactersSystem>();
}

DrovaneCharacterController* PlayerAmmoEventsEmitter::FindCharacter(int id) const {
    if (!_charactersSystem)
        return nullptr;
    // Null for an unknown id and for a character of another kind. The caller gets a plain pointer
    // and no share in the ownership.
    return dynamic_cast<DrovaneCharacterController*>(_charactersSystem->Find(id).get());
}

// Reload points.

void AmmoReloadBehaviour::Describe(Type<AmmoReloadBehaviour>& type) {
    type.InjectOptional<&AmmoReloadBehaviour::_depositsSystem>();
}

void AmmoReloadBehaviour::Set(const std::string& id) {
    // Type and id must be set before Register, which creates the deposit from them.
    _depositType = EDepositType::MULTIPLE_PRODUCT;
    _id = id;
    Owner().SetName("Spawned AmmoReload - " + id);
    Register();
}

void AmmoReloadBehaviour::Register() {
    if (!_depositsSystem)
        return;
    auto config = std::make_shared<DepositControllerConfig>();
    // The listener and the visual data provider are looked for on this same object.
    config->listener = GetComponent<IDepositEventsEmitter>();
    config->visualDataProvider = GetComponent<IDepositsVisualDataProvider>();
    config->DebugData = std::make_shared<DebugDataTransform>(GetTransform());
    _depositController = _depositsSystem->Create(_id, std::string(EnumName(_depositType)), std::move(config), this);
}

void AmmoReloadBehaviour::OnCharacterAdd(DrovaneCharacterController& character) {
    ICharacterWeapons* weapons = character.Weapons();
    WeaponController* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    // One round per call, so how fast a weapon fills depends on how often the sensor reports the
    // character.
    if (weapon && weapon->Ammo())
        weapon->Ammo()->AddAmmo(1);
}

void AmmoReloadToPlayerSensorAdapter::Describe(Type<AmmoReloadToPlayerSensorAdapter>& type) {
    type.Field<&AmmoReloadToPlayerSensorAdapter::_ammoReloadBehaviour>("ammoReloadBehaviour");
}

void AmmoReloadToPlayerSensorAdapter::OnTagStayInside(ISensorDetectable& detectable) {
    const auto* characterDetectable = dynamic_cast<const ICharacterSensorDetectable*>(&detectable);
    if (!characterDetectable || !_ammoReloadBehaviour)
        return;
    auto* behaviour = dynamic_cast<const CharacterControllerBehaviour*>(characterDetectable);
    // A character whose object is inactive gets nothing. Detectables that are not a
    // CharacterControllerBehaviour skip this test.
    if (behaviour && !behaviour->Owner().IsActiveInHierarchy())
        return;
    if (auto* character = dynamic_cast<DrovaneCharacterController*>(characterDetectable->Character()))
        _ammoReloadBehaviour->OnCharacterAdd(*character);
}

} // namespace Velkaro::Drovane
