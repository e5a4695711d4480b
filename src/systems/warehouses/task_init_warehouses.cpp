/*
 * Fills the warehouses with runtime objects made from the dynamic model's records and the static
 * model's templates. DoStart empties five warehouses, runs one Init step for each kind of object,
 * then refreshes the sales system and completes the task. Buildings, items, inventories, players
 * and incremental sales go through InitFromRecords, which differs only in the function that makes
 * the object. Characters, arenas and chests run loops of their own: characters add the main one to
 * the list, arenas come from the static model alone, and chests have two sources.
 */
#include "systems/warehouses/task_init_warehouses.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "model/records/prize_records.h"
#include "systems/sales/sales_system.h"

namespace Velkaro::Core {

namespace {

/// Registers under its id the object made of each record, skipping the ids that make none.
template <class Ids, class Warehouse, class Make>
void InitFromRecords(const Ids& ids, Warehouse& warehouse, Make make) {
    // A null from make is the agreed way to skip an id. With ids a, b and c and no object for b,
    // only a and c are registered.
    for (const std::string& id : ids)
        if (auto object = make(id))
            warehouse.Register(id, std::move(object));
    // Runs once, after the last Register, so that it works on the complete set whatever order the
    // ids came in.
    warehouse.ResolvePending();
}

/// An object of the factory, set up with its template and record; none without either.
template <class Record, class Template, class Factory>
auto Initialised(const Record& record, const Template& objectTemplate, Factory& factory)
    -> decltype(factory.Create(objectTemplate, record)) {
    // The trailing return type is needed for this early exit: with plain auto, nullptr and the
    // factory's pointer would deduce two different types and the template would not compile.
    if (!record || !objectTemplate)
        return nullptr;
    auto object = factory.Create(objectTemplate, record);
    // Init follows Create with the same pair of arguments, and the object reaches the warehouse
    // only after both.
    object->Init(objectTemplate, record);
    return object;
}

} // namespace

// Each Injected member of the header has its line here. A member added there needs one too, since
// DoStart and the Init steps dereference them without a check.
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

// The character warehouse is not among those emptied here, because InitCharacterWarehouse clears
// the one it is given.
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
    // The members are passed as references because this step reads nothing from the task itself.
    InitCharacterWarehouse(*_gameDynamicModel, *_gameStaticModel, *_characterWarehouse, *_characterFactory);
    InitPlayers();
    InitArenas();
    InitIncrementalSales();
    InitChests();
    // Comes after every Init step, so the sales system refreshes against filled warehouses.
    // Complete stays last for the same reason: what waits for this task must not find them half
    // built.
    _salesSystem->RefreshWarehouses();
    Complete();
}

void TaskInitWarehouses::InitBuildings() {
    InitFromRecords(_gameDynamicModel->Buildings(), *_buildingWarehouse, [this](const std::string& id) {
        const auto record = _gameDynamicModel->GetBuilding(id);
        // The record is tested here as well as in Initialised, because the arguments are evaluated
        // before the call and a null record would be dereferenced for its templateId.
        return Initialised(record, record ? _gameStaticModel->GetBuilding(record->templateId) : nullptr,
                           *_buildingFactory);
    });
}

void TaskInitWarehouses::InitItems() {
    InitFromRecords(_gameDynamicModel->Items(), *_itemWarehouse, [this](const std::string& id) {
        const auto record = _gameDynamicModel->GetItem(id);
        return Initialised(record, record ? _gameStaticModel->GetItem(record->templateId) : nullptr, *_itemFactory);
    });
}

void TaskInitWarehouses::InitInventories() {
    // Inventories take Create alone, with no Init after it, so they do not go through Initialised.
    InitFromRecords(_gameDynamicModel->Inventories(), *_inventoryWarehouse,
                    [this](const std::string& id) -> std::shared_ptr<Inventory> {
                        const auto record = _gameDynamicModel->GetInventory(id);
                        const auto inventoryTemplate =
                            record ? _gameStaticModel->GetInventory(record->templateId) : nullptr;
                        return inventoryTemplate ? _inventoryFactory->Create(inventoryTemplate, record) : nullptr;
                    });
}

// Clears and refills the given warehouse, so a second call replaces the characters instead of
// adding to them. The main character is held apart from the Characters list and is added after it.
void TaskInitWarehouses::InitCharacterWarehouse(IGameDynamicModel& dynamicModel, IGameStaticModel& staticModel,
                                                IWarehouse<Character>& characterWarehouse,
                                                CharacterFactoryType& characterFactory) {
    characterWarehouse.Clear();
    for (const std::string& id : dynamicModel.Characters())
        InitCharacter(dynamicModel.GetCharacter(id), staticModel, characterWarehouse, characterFactory);
    InitCharacter(dynamicModel.GetMainCharacter(), staticModel, characterWarehouse, characterFactory);
    // Waits for the main character too, which is registered outside the loop.
    characterWarehouse.ResolvePending();
}

// Registers one character, or does nothing when the record, its id or its template is absent. The
// null test comes first because the later ones read the record.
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
    // A player needs no template: the record alone makes it, and the new Player takes over this
    // pointer to it.
    InitFromRecords(_gameDynamicModel->Players(), *_playerWarehouse,
                    [this](const std::string& id) -> std::shared_ptr<Player> {
                        auto record = _gameDynamicModel->GetPlayer(id);
                        return record ? std::make_shared<Player>(std::move(record)) : nullptr;
                    });
}

void TaskInitWarehouses::InitArenas() {
    // Arenas have no record in the dynamic model; the template is the whole source, and an id
    // without one is passed over.
    for (const std::string& id : _gameStaticModel->Arenas())
        if (auto arenaTemplate = _gameStaticModel->GetArena(id))
            _arenasWarehouse->Register(id, std::make_shared<Arena>(std::move(arenaTemplate)));
    _arenasWarehouse->ResolveAllReferences();
}

void TaskInitWarehouses::InitIncrementalSales() {
    // The return type is spelled out because the lambda returns both nullptr and the factory's
    // pointer, which could not be deduced as one type.
    InitFromRecords(_gameDynamicModel->IncrementalSales(), *_incrementalSalesWarehouse,
                    [this](const std::string& id) -> decltype(_incrementalSaleFactory->Create()) {
                        const auto record = _gameDynamicModel->GetIncrementalSale(id);
                        if (!record)
                            return nullptr;
                        auto sale = _incrementalSaleFactory->Create();
                        // Create takes no arguments, so the record is attached here, before the
                        // sale is registered.
                        sale->AssociateWith(record);
                        return sale;
                    });
}

void TaskInitWarehouses::InitChests() {
    // Shared by both chest sources. The chest is registered under the id in its record, not under
    // the id that the loop looked it up by.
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
    // Player chests go first. As the first object registered under an id is kept, an id found in
    // both lists stays with the player's chest.
    for (const std::string& id : _gameDynamicModel->PlayerChests())
        add(_gameDynamicModel->GetPlayerChest(id));
    for (const std::string& id : _gameDynamicModel->FreeChests())
        add(_gameDynamicModel->GetFreeChest(id));
    // One call serves both loops, once the free chests are in as well.
    _chestWarehouse->ResolvePending();
}

} // namespace Velkaro::Core
