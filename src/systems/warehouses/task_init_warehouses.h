/*
 * Declares the task that turns the models into runtime objects. The task holds injected handles to
 * both models, the warehouses and the factories, and DoStart drives the private Init steps over
 * them in one pass. The two character methods are public and take what they work on as parameters,
 * so they can also serve models and warehouses other than the injected ones.
 */
#pragma once

#include "kernel/tasks/task.h"
#include "model/data_warehouse.h"
#include "systems/objects/base_models.h"
#include "systems/objects/building.h"
#include "systems/objects/characters.h"

namespace Velkaro::Core {

// Forward declarations are enough here, as the header only names these types in references and
// Injected handles; the source file includes the definitions before calling them.
class IGameDynamicModel;
class IGameStaticModel;
class ISalesSystem;

/// Builds the runtime objects from the freshly filled models, once the log-in has filled them. A record whose template
/// the game data lacks is left out: the static model has reported it already.
class TaskInitWarehouses : public Task {
public:
    static void Describe(Type<TaskInitWarehouses>& type);

    using CharacterFactoryType = ICharacterFactory<Character, CharacterStaticModel, CharacterDynamicModel>;

    // Empties the given warehouse first, so it must not be used to add characters to one that is
    // already filled.
    void InitCharacterWarehouse(IGameDynamicModel& dynamicModel, IGameStaticModel& staticModel,
                                IWarehouse<Character>& characterWarehouse, CharacterFactoryType& characterFactory);
    // Adds a single character and clears nothing. A null record is accepted and ignored.
    void InitCharacter(const std::shared_ptr<CharacterDynamicModel>& record, IGameStaticModel& staticModel,
                       IWarehouse<Character>& characterWarehouse, CharacterFactoryType& characterFactory);

protected:
    void DoStart() override;

private:
    void InitBuildings();
    void InitItems();
    void InitInventories();
    void InitPlayers();
    void InitArenas();
    void InitIncrementalSales();
    void InitChests();

    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<IGameStaticModel> _gameStaticModel;
    Injected<IWarehouse<Building>> _buildingWarehouse;
    Injected<IWarehouse<Character>> _characterWarehouse;
    Injected<IWarehouse<Inventory>> _inventoryWarehouse;
    Injected<IWarehouse<Item>> _itemWarehouse;
    Injected<IWarehouse<Player>> _playerWarehouse;
    Injected<ISalesSystem> _salesSystem;
    Injected<IWarehouse<Arena>> _arenasWarehouse;
    Injected<IWarehouse<IIncrementalSale>> _incrementalSalesWarehouse;
    Injected<IncrementalSaleFactory> _incrementalSaleFactory;
    Injected<CharacterFactoryType> _characterFactory;
    Injected<IWarehouse<ChestModel>> _chestWarehouse;
    Injected<ChestFactory> _chestFactory;
    Injected<Building::Factory> _buildingFactory;
    Injected<Item::Factory> _itemFactory;
    Injected<Inventory::Factory> _inventoryFactory;
};

} // namespace Velkaro::Core
