#pragma once

#include "engine/container/injected.h"
#include "engine/scene/component.h"
#include "survival/characters/weapons/weapon_ports.h"
#include "survival/economy/deposits/deposits_ports.h"
#include "survival/economy/sensors/sensor_ports.h"

#include <cstdint>
#include <string>

namespace Velkaro::Engine {
class FeedbackPlayer;
}

namespace Velkaro::Drovane {

class DrovaneCharacterController;
class ICharactersSystem;
class IDrovanePlayerCharacterController;

/// The player's ammunition: full at every equip, with the capacity of the player's balance data.
class PlayerAmmoController : public Component, public IAmmoController {
public:
    static void Describe(Type<PlayerAmmoController>& type);

    std::uint32_t CurrentAmmo() const override { return _currentAmmo; }
    /// Read from the player's record at every use; 0 without a player.
    std::uint32_t MaxAmmo() const override;
    bool HasAmmo() const override { return _currentAmmo > 0; }
    void Initialize(IWeaponHolder& weaponHolder) override;
    void Dispose() override {}
    void ConsumeAmmo() override;
    void AddAmmo(std::uint32_t amount) override;
    void PlayNoAmmoFeedback() override;

private:
    Ref<Engine::FeedbackPlayer> _noAmmoFeedback;
    Injected<IPlayerAmmoEventsEmitter> _ammoEventsEmitter;
    std::uint32_t _currentAmmo = 0;
    IDrovanePlayerCharacterController* _playerCharacter = nullptr;
};

/// A small count of its own, or none that matters.
class WeaponAmmoController : public Component, public IAmmoController {
public:
    static void Describe(Type<WeaponAmmoController>& type);

    std::uint32_t CurrentAmmo() const override { return _currentAmmo; }
    std::uint32_t MaxAmmo() const override { return _maxAmmo; }
    void SetMaxAmmo(std::uint32_t maxAmmo) { _maxAmmo = maxAmmo; }
    bool HasAmmo() const override { return _hasInfinityAmmo || _currentAmmo > 0; }
    void Initialize(IWeaponHolder& weaponHolder) override;
    void Dispose() override {}
    void ConsumeAmmo() override;
    void AddAmmo(std::uint32_t amount) override;
    void PlayNoAmmoFeedback() override {}

private:
    bool _hasInfinityAmmo = false;
    Injected<IPlayerAmmoEventsEmitter> _ammoEventsEmitter;
    std::uint32_t _currentAmmo = 0;
    IWeaponHolder* _weaponHolder = nullptr;
    std::uint32_t _maxAmmo = 0;
};

/// Never runs out: what enemies carry.
class EnemyAmmoController : public Component, public IAmmoController {
public:
    static void Describe(Type<EnemyAmmoController>&) {}

    std::uint32_t CurrentAmmo() const override { return 1; }
    std::uint32_t MaxAmmo() const override { return 1; }
    bool HasAmmo() const override { return true; }
    void Initialize(IWeaponHolder&) override {}
    void Dispose() override {}
    void ConsumeAmmo() override {}
    void AddAmmo(std::uint32_t) override {}
    void PlayNoAmmoFeedback() override {}
};

/// Never runs out: what turrets carry.
class TurretAmmoController : public Component, public IAmmoController {
public:
    static void Describe(Type<TurretAmmoController>&) {}

    std::uint32_t CurrentAmmo() const override { return 1; }
    std::uint32_t MaxAmmo() const override { return 1; }
    bool HasAmmo() const override { return true; }
    void Initialize(IWeaponHolder&) override {}
    void Dispose() override {}
    void ConsumeAmmo() override {}
    void AddAmmo(std::uint32_t) override {}
    void PlayNoAmmoFeedback() override {}
};

/// The screens read the ammunition themselves; the changes are only told here.
class PlayerAmmoEventsEmitter final : public Object, public IPlayerAmmoEventsEmitter {
public:
    static void Describe(Type<PlayerAmmoEventsEmitter>& type);

    void OnAmmoDecreased(int, IAmmoController&) override {}
    void OnAmmoIncreased(int, IAmmoController&) override {}
    /// None unless the character of that id is a survival one.
    DrovaneCharacterController* FindCharacter(int id) const;

private:
    Injected<ICharactersSystem> _charactersSystem;
};

/// An ammunition reload point of a level.
class AmmoReloadBehaviour : public Component {
public:
    static void Describe(Type<AmmoReloadBehaviour>& type);

    /// Names the point after its id.
    void Set(const std::string& id);
    void Register();
    /// One unit more for the character's current weapon.
    void OnCharacterAdd(DrovaneCharacterController& character);

    const std::string& Id() const { return _id; }
    EDepositType DepositType() const { return _depositType; }

private:
    Injected<IDepositsSystem> _depositsSystem;
    std::string _id;
    EDepositType _depositType = EDepositType::MULTIPLE_PRODUCT;
    std::shared_ptr<IDepositController> _depositController;
};

/// The listener of a reload point's sensor: one unit of ammunition at every stay notification.
class AmmoReloadToPlayerSensorAdapter : public Component, public ISensorEventsEmitter {
public:
    static void Describe(Type<AmmoReloadToPlayerSensorAdapter>& type);

    void OnTagEntered(ISensorDetectable&) override {}
    void OnTagExited(ISensorDetectable&) override {}
    void OnTagStayInside(ISensorDetectable& detectable) override;

private:
    Ref<AmmoReloadBehaviour> _ammoReloadBehaviour;
};

} // namespace Velkaro::Drovane
