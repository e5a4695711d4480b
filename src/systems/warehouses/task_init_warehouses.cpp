#include "systems/warehouses/task_init_warehouses.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "model/records/prize_records.h"
#include "systems/sales/sales_system.h"

namespace Velkaro::Core {

void TaskInitWarehouses::Describe(Type<TaskInitWarehouses>& type) {
    type.Base<Task>();
    type.Inject<&TaskInitWarehouses::_gameDynamicModel>();
    type.Inject<&TaskInitWarehouses::_gameStaticModel>();
    type.Inject<&TaskInitWarehouses::_buildingWarehouse>();
    type.Inject<&TaskInitWarehouses::_characterWarehouse>();
    type.Inject<&TaskInitWarehouses::_inventoryWarehouse>();
    type.Inject<&TaskInitWarehouses::_itemWarehouse>();
    type.Inject<&TaskInitWarehouses::_playerWarehouse>();
    type.Inject<&TaskInitWarehouses::_salesSystem>();
    type.Inject<&TaskInitWarehouses::_arenasWarehouse>();
    type.Inject<&TaskInitWarehouses::_incrementalSalesWarehouse>();
    type.Inject<&TaskInitWarehouses::_incrementalSaleFactory>();
    type.Inject<&TaskInitWarehouses::_characterFactory>();
    type.Inject<&TaskInitWarehouses::_chestWarehouse>();
    type.Inject<&TaskInitWarehouses::_chestFactory>();
    type.Inject<&TaskInitWarehouses::_buildingFactory>();
    type.Inject<&TaskInitWarehouses::_itemFactory>();
    type.Inject<&TaskInitWarehouses::_inventoryFactory>();
}

void TaskInitWarehouses::DoStart() {
    // Chests and incremental sales are kept across runs: a repeated id keeps the object registered first. A reply
    // may send a record as null, which leaves its id holding none; such ids are passed over.
    _buildingWarehouse->Clear();
    _inventoryWarehouse->Clear();
    _itemWarehouse->Clear();
    _playerWarehouse->Clear();
    _arenasWarehouse->Clear();

    InitBuildings();
    InitItems();
    InitInventories();
    InitCharacterWarehouse(*_gameDynamicModel, *_gameStaticModel, *_characterWarehouse, *_characterFactory);
    InitPlayers();
    InitArenas();
    InitIncrementalSales();
    InitChests();
    _salesSystem->RefreshWarehouses();
    Complete();
}

void TaskInitWarehouses::InitBuildings() {
    for (const std::string& id : _gameDynamicModel->Buildings()) {
        const auto record = _gameDynamicModel->GetBuilding(id);
        if (!record)
            continue;
        const auto buildingTemplate = _gameStaticModel->GetBuilding(record->templateId);
        if (!buildingTemplate)
            continue;
        const auto building = _buildingFactory->Create(buildingTemplate, record);
        building->Init(buildingTemplate, record);
        _buildingWarehouse->Register(id, building);
    }
    _buildingWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitItems() {
    for (const std::string& id : _gameDynamicModel->Items()) {
        const auto record = _gameDynamicModel->GetItem(id);
        if (!record)
            continue;
        const auto itemTemplate = _gameStaticModel->GetItem(record->templateId);
        if (!itemTemplate)
            continue;
        const auto item = _itemFactory->Create(itemTemplate, record);
        item->Init(itemTemplate, record);
        _itemWarehouse->Register(id, item);
    }
    _itemWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitInventories() {
    for (const std::string& id : _gameDynamicModel->Inventories()) {
        const auto record = _gameDynamicModel->GetInventory(id);
        if (!record)
            continue;
        if (const auto inventoryTemplate = _gameStaticModel->GetInventory(record->templateId))
            _inventoryWarehouse->Register(id, _inventoryFactory->Create(inventoryTemplate, record));
    }
    _inventoryWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitCharacterWarehouse(IGameDynamicModel& dynamicModel, IGameStaticModel& staticModel,
                                                IWarehouse<Character>& characterWarehouse,
                                                CharacterFactoryType& characterFactory) {
    characterWarehouse.Clear();
    for (const std::string& id : dynamicModel.Characters())
        InitCharacter(dynamicModel.GetCharacter(id), staticModel, characterWarehouse, characterFactory);
    InitCharacter(dynamicModel.GetMainCharacter(), staticModel, characterWarehouse, characterFactory);
    characterWarehouse.ResolvePending();
}

void TaskInitWarehouses::InitCharacter(const std::shared_ptr<CharacterDynamicModel>& record,
                                       IGameStaticModel& staticModel, IWarehouse<Character>& characterWarehouse,
                                       CharacterFactoryType& characterFactory) {
    if (!record)
        return;
    // The main character is seeded blank, and has no id until a reply has filled it.
    if (record->id.empty()) {
        Log::Warning("#Warehouse# A character of template \"{}\" has no id and is left out", record->templateId);
        return;
    }
    const auto characterTemplate = staticModel.GetCharacter(record->templateId);
    if (!characterTemplate)
        return;
    characterWarehouse.Register(record->id, characterFactory.Create(characterTemplate, record));
}

void TaskInitWarehouses::InitPlayers() {
    for (const std::string& id : _gameDynamicModel->Players())
        if (auto record = _gameDynamicModel->GetPlayer(id))
            _playerWarehouse->Register(id, std::make_shared<Player>(std::move(record)));
    _playerWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitArenas() {
    for (const std::string& id : _gameStaticModel->Arenas())
        if (auto arenaTemplate = _gameStaticModel->GetArena(id))
            _arenasWarehouse->Register(id, std::make_shared<Arena>(std::move(arenaTemplate)));
    _arenasWarehouse->ResolveAllReferences();
}

void TaskInitWarehouses::InitIncrementalSales() {
    for (const std::string& id : _gameDynamicModel->IncrementalSales()) {
        const auto record = _gameDynamicModel->GetIncrementalSale(id);
        if (!record)
            continue;
        const auto sale = _incrementalSaleFactory->Create();
        sale->AssociateWith(record);
        _incrementalSalesWarehouse->Register(id, sale);
    }
    _incrementalSalesWarehouse->ResolvePending();
}

void TaskInitWarehouses::InitChests() {
    const auto add = [this](const std::shared_ptr<ChestDynamicModel>& record) {
        if (!record)
            return;
        const auto chestTemplate = _gameStaticModel->GetChest(record->templateId);
        if (!chestTemplate)
            return;
        const auto chest = _chestFactory->Create();
        chest->Init(record, chestTemplate);
        _chestWarehouse->Register(record->id, chest);
    };
    for (const std::string& id : _gameDynamicModel->PlayerChests())
        add(_gameDynamicModel->GetPlayerChest(id));
    for (const std::string& id : _gameDynamicModel->FreeChests())
        add(_gameDynamicModel->GetFreeChest(id));
    _chestWarehouse->ResolvePending();
}

} // namespace Velkaro::Core
