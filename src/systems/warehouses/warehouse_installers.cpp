/*
 * Binds the warehouses, the character factory and a standalone player into the dependency
 * container. Each warehouse is bound as its concrete class and exposed as IWarehouse of its model,
 * the form in which TaskInitWarehouses asks for it. Two installers share the name
 * DIWarehousesInstaller: the one in Core binds nine warehouses eagerly, the one in BaseGame binds
 * six without Eager.
 */
#include "systems/warehouses/warehouse_installers.h"

#include "model/statistics/statistics_system.h"
#include "systems/objects/base_models.h"
#include "systems/objects/building.h"
#include "systems/objects/characters.h"

namespace Velkaro::Core {
namespace {

template <class Model, class Warehouse>
void BindWarehouse(Container& container) {
    // The template keyword is required because the type that Bind returns depends on Warehouse;
    // without it the compiler would read the following angle bracket as a comparison.
    container.Bind<Warehouse>().template As<IWarehouse<Model>>().Eager();
}

} // namespace

void DIWarehousesInstaller::InstallBindings(Container& container) {
    BindWarehouse<Building, BuildingWarehouse>(container);
    BindWarehouse<Character, CharacterWarehouse>(container);
    BindWarehouse<Inventory, InventoryWarehouse>(container);
    BindWarehouse<Item, ItemWarehouse>(container);
    BindWarehouse<Player, PlayerWarehouse>(container);
    BindWarehouse<Progress, ProgressWarehouse>(container);
    BindWarehouse<Arena, ArenasWarehouse>(container);
    BindWarehouse<Statistic, StatisticsWarehouse>(container);
    BindWarehouse<ChestModel, ChestWarehouse>(container);
}

void DICharacterInstaller::InstallBindings(Container& container) {
    // These three arguments must stay the same as in TaskInitWarehouses::CharacterFactoryType,
    // since the task injects its factory by that exact type.
    container.Bind<CharacterFactory>()
        .As<ICharacterFactory<Character, CharacterStaticModel, CharacterDynamicModel>>()
        .Eager();
}

void DIPlayerInstaller::InstallBindings(Container& container) {
    // A player of its own, with an empty record.
    container.BindFrom<Player>(
        [](Container&) { return std::make_shared<Player>(std::make_shared<PlayerDynamicModel>()); });
}

namespace BaseGame {

// Inside BaseGame the unqualified name means this namespace's own class, not the one in Core.
void DIWarehousesInstaller::InstallBindings(Container& container) {
    container.Bind<CharacterWarehouse>().As<IWarehouse<Character>>();
    container.Bind<BuildingWarehouse>().As<IWarehouse<Building>>();
    container.Bind<InventoryWarehouse>().As<IWarehouse<Inventory>>();
    container.Bind<ItemWarehouse>().As<IWarehouse<Item>>();
    container.Bind<PlayerWarehouse>().As<IWarehouse<Player>>();
    container.Bind<ProgressWarehouse>().As<IWarehouse<Progress>>();
}

} // namespace BaseGame

} // namespace Velkaro::Core
