/*
 * Builds characters from template, record and inventories, and keeps their stats in step with the
 * equipped items. The factory looks up the inventories by id; the constructor then derives the hit
 * points from level and curve and equips what the owner-affecting inventories hold. Equipping adds
 * an item's modifiers to the stats collection and unequipping removes them, so the equipped list
 * and the modifiers have to change together. The warehouses afterwards link characters to their
 * evolution targets and players to their characters.
 */
#include "systems/objects/characters.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "model/game_static_model.h"
#include "model/stats/stat_type.h"

#include <cmath>

namespace Velkaro::Core {

Character::Character(Leveling leveling, Template characterTemplate, Data data, Inventories inventories)
    : _leveling(std::move(leveling)), _template(std::move(characterTemplate)), _data(std::move(data)) {
    std::vector<int> limits;
    std::vector<float> curve;
    if (_template) {
        limits = _template->hp;
        // An empty curve name is accepted silently, a name without an entry is logged. Both leave
        // the curve empty, so the stat falls back to its first limit.
        if (const auto found = ValueOr(_leveling, _template->hp_curve))
            curve = found->curve;
        else if (!_template->hp_curve.empty())
            Log::Warning("#Character# {} names the leveling {}, which the game data lacks", ToString(),
                         _template->hp_curve);
    }
    _maxHp = std::make_shared<Stat>(StatType::MAX_HP, CalculateStatValue(limits, curve));
    // Starts at the maximum as it stands before any item is equipped.
    _hp = std::make_shared<Stat>(StatType::HP, _maxHp->GetCurrentValue());
    _statsCollection = StatsCollection({_maxHp, _hp});
    // Needed before EquipAllItems, which walks these inventories.
    _inventories = std::move(inventories);
    SetupStats();
    EquipAllItems();
}

std::string Character::ToString() const {
    return fmt::format("{}[{}]", _data->id, _data->templateId);
}

float Character::CalculateStatValue(const std::vector<int>& statLimits, const std::vector<float>& curve) const {
    if (statLimits.size() < 2 || curve.empty())
        return statLimits.empty() ? 0.0f : float(statLimits.front());
    const long long maxLevel = MaxLevel();
    const long long count = std::ssize(curve);
    // Scales the level onto the curve. Level 5 of 10 with 4 points gives 5 * 4 / 10 = 2; level 10
    // gives 4, clamped to 3. With limits 100 and 200 and a curve value of 0.5, the result is 150.
    // A maximum level of 0 takes the first point to avoid dividing by zero.
    const long long index = maxLevel == 0 ? 0 : std::clamp(Level() * count / maxLevel, 0LL, count - 1);
    const float min = float(statLimits[0]);
    const float max = float(statLimits[1]);
    return std::ceil((max - min) * curve[std::size_t(index)] + min);
}

void Character::EquipItem(const std::shared_ptr<Item>& item) {
    if (!item) {
        Log::Warning("#Item# trying to add null item");
        return;
    }
    _statsCollection.AddModifierList(item->Modifiers());
    _equipedItems.push_back(item);
}

void Character::EquipItems(const std::vector<std::shared_ptr<Item>>& items) {
    for (const auto& item : items)
        EquipItem(item);
}

void Character::UnEquipitem(const std::shared_ptr<Item>& item) {
    // Matches by pointer, so another instance with the same id does not count as equipped.
    const auto found = std::ranges::find(_equipedItems, item);
    if (!item || found == _equipedItems.end()) {
        Log::Error("#Item# trying to delete unequiped item");
        return;
    }
    _statsCollection.RemoveModifierList(item->Modifiers());
    _equipedItems.erase(found);
}

void Character::UnEquipItems(const std::vector<std::shared_ptr<Item>>& items) {
    for (const auto& item : items)
        UnEquipitem(item);
}

void Character::EquipAllItems() {
    // Unequips first so that a repeated call does not add modifiers twice. It passes a copy
    // because UnEquipitem erases from _equipedItems during the loop.
    UnEquipItems(std::vector(_equipedItems));
    for (const auto& [templateId, inventory] : _inventories)
        if (inventory && inventory->IsOwnerAffected())
            EquipItems(inventory->GetItems());
}

std::shared_ptr<Inventory> Character::GetInventoryByTemplate(const std::string& inventoryTemplateId) const {
    return ValueOr(_inventories, inventoryTemplateId);
}

void CharacterFactory::Describe(Type<CharacterFactory>& type) {
    type.Inject<&CharacterFactory::_gameModel>();
    type.Inject<&CharacterFactory::_inventoryWarehouse>();
}

std::shared_ptr<Character> CharacterFactory::Create(std::shared_ptr<CharacterStaticModel> characterTemplate,
                                                    std::shared_ptr<CharacterDynamicModel> data) {
    Character::Inventories inventories;
    // Ids that the warehouse does not hold are skipped. Inventories are keyed by template, so of
    // two with the same template the later one wins.
    for (const std::string& id : data->inventories)
        if (const auto inventory = _inventoryWarehouse->Find(id))
            inventories[inventory->TemplateId()] = inventory;
    return std::make_shared<Character>(_gameModel->GetLeveling(), std::move(characterTemplate), std::move(data),
                                       std::move(inventories));
}

bool CharacterWarehouse::ResolveReferences(Character& character) {
    const auto& characterTemplate = character.GetTemplate();
    // Having no template or no evolution target counts as resolved; a named target that is not
    // found here does not.
    if (!characterTemplate || characterTemplate->evolution_target.empty())
        return true;
    character.EvolutionTarget = Find(characterTemplate->evolution_target);
    return character.EvolutionTarget != nullptr;
}

void PlayerWarehouse::Describe(Type<PlayerWarehouse>& type) {
    type.Inject<&PlayerWarehouse::_charactersWarehouse>();
}

bool PlayerWarehouse::ResolveReferences(Player& player) {
    bool resolved = true;
    for (const std::string& id : player.GetData()->ownedCharactersId) {
        const auto character = _charactersWarehouse->Find(id);
        if (!character)
            resolved = false;
        else if (std::ranges::find(player.OwnedCharacters, character) == player.OwnedCharacters.end())
            player.OwnedCharacters.push_back(character);
    }
    return resolved;
}

} // namespace Velkaro::Core
