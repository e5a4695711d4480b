#pragma once

#include "engine/scene/installer.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "modules/globals/globals.h"

namespace Velkaro::Drovane {

class ChapterStaticModel;
class ConsumableStaticModel;
class DrovaneEnemyStaticModel;
class DrovanePlayerStaticModel;
class TrapStaticModel;
class WeaponStaticModel;

/// The survival game's data. Each table is a member of the bundle's game data under its own name; a missing key gives
/// no record.
class DrovaneGameStaticModel : public Core::GameStaticModel, public Prototype::IGlobalsTable {
public:
    static void Describe(Type<DrovaneGameStaticModel>& type);

    DrovaneGameStaticModel();

    const Core::RecordMap<Prototype::GlobalStaticModel>& Globals() const override { return globals; }

    Core::RecordMap<Prototype::GlobalStaticModel> globals;
    /// In the bundle's order.
    Core::RecordMap<ChapterStaticModel> chapters;
    /// The first record is the player's.
    Core::RecordMap<DrovanePlayerStaticModel> player;
    /// Under the names of the enemy types.
    Core::RecordMap<DrovaneEnemyStaticModel> enemies;
    /// Under the names of the trap types.
    Core::RecordMap<TrapStaticModel> traps;
    /// Under the names of the consumable types.
    Core::RecordMap<ConsumableStaticModel> consumables;
    /// Under the names of the weapon types.
    Core::RecordMap<WeaponStaticModel> weapons;
};

/// The framework's dynamic model, as it is.
class DrovaneGameDynamicModel : public Core::GameDynamicModel {};

/// Binds the survival game's data models. It belongs in the project, as the login fills them.
class GameDataInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
