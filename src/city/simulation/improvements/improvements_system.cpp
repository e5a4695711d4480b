/*
 * Reads upgrades from a sheet, keeps them in a list and sells their levels. ImprovementsSystem
 * creates and finds the controllers, and each controller owns its model and guards the level.
 * ImprovementsUseCases ties them to money and zones: it checks everything, takes the price, raises
 * the level and refreshes the zone, in that order. ImprovementsHack goes through the same use
 * cases.
 */
#include "city/simulation/improvements/improvements_system.h"

#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/zones_system.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "kernel/data/data_reader.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {

namespace {

constexpr const char* Sheet = "ds_kelm_improvements";
// Counted from 0 in the order of the sheet's columns; the two have to change together.
enum Column { IdColumn, TypeColumn, ValuesColumn, PricesColumn, ParentLevelCapColumn };

/// Separated by commas; an empty entry is 0.
template <class Number>
std::vector<Number> ParseList(std::string_view cell) {
    std::vector<Number> numbers;
    // Blanks go first, so an entry of nothing but blanks counts as empty too: "5, ,20" gives 5, 0
    // and 20.
    for (const std::string& entry : Strings::Split(Strings::Replace(cell, " ", ""), ','))
        numbers.push_back(entry.empty() ? 0 : Core::DataReader::ConvertString<Number>(entry));
    return numbers;
}

} // namespace

ImprovementModel::ImprovementModel(Core::DataReader& reader, std::string_view improvementId) {
    for (const Core::CsvLine& line : reader.Iterate(Sheet)) {
        const std::vector<std::string>& cells = line.Values();
        // The first row with the id wins. A row that is too short throws from at().
        if (cells.at(IdColumn) != improvementId)
            continue;
        id = improvementId;
        type = cells.at(TypeColumn);
        values = ParseList<float>(cells.at(ValuesColumn));
        // Their number sets the highest level. Value() reads values.at(level - 1), so a row needs
        // a value for each price.
        prices = ParseList<double>(cells.at(PricesColumn));
        parentLevelCap = ParseList<int>(cells.at(ParentLevelCapColumn));
        return;
    }
    // With no prices the highest level is 0, so such an improvement can never level up, and Find
    // does not know it by the id asked for.
    Log::Warning("#IMPROVEMENTS# Cannot find improvement with id {}", improvementId);
}

int ImprovementModel::CurrentParentLevelCap() const {
    // With the caps 2, 4 and 6, level 1 gives 4 and level 5 gives 6. The test for an empty list
    // comes first, as size() - 1 would wrap around.
    return parentLevelCap.empty() ? 0 : parentLevelCap[std::min<std::size_t>(level, parentLevelCap.size() - 1)];
}

void ImprovementController::LevelUp() {
    if (CanLevelUp())
        ++_model.level;
}

void ImprovementsSystem::Describe(Type<ImprovementsSystem>& type) {
    type.Inject<&ImprovementsSystem::_dataReader>();
}

ImprovementController& ImprovementsSystem::CreateImprovement(std::string_view improvementId) {
    // The list holds pointers, so the returned reference survives later additions, until
    // InitializeInternal clears the list.
    return *_improvements.emplace_back(
        std::make_shared<ImprovementController>(ImprovementModel(*_dataReader, improvementId)));
}

// Of two improvements with the same id, it finds the one created first.
ImprovementController* ImprovementsSystem::Find(std::string_view improvementId) const {
    for (const auto& improvement : _improvements)
        if (improvement->Model().id == improvementId)
            return improvement.get();
    return nullptr;
}

void ImprovementsUseCases::Describe(Type<ImprovementsUseCases>& type) {
    type.Inject<&ImprovementsUseCases::_resourcesSystem>();
    type.Inject<&ImprovementsUseCases::_zonesSystem>();
    type.Inject<&ImprovementsUseCases::_improvementsSystem>();
}

bool ImprovementsUseCases::CanLevelUp(std::string_view improvementId) const {
    const ImprovementController* improvement = _improvementsSystem->Find(improvementId);
    // Price() is 0 at the highest level, so the level is tested as well as the money.
    return improvement && improvement->CanLevelUp() &&
           _resourcesSystem->Find(eResource::MONEY)->HasEnough(improvement->Model().Price());
}

bool ImprovementsUseCases::CanLevelUp(std::string_view zoneId, std::string_view improvementId) const {
    return CanLevelUp(improvementId) && _zonesSystem->Find(zoneId);
}

void ImprovementsUseCases::LevelUp(std::string_view zoneId, std::string_view improvementId) {
    if (!CanLevelUp(zoneId, improvementId))
        return;
    ImprovementController& improvement = *_improvementsSystem->Find(improvementId);
    // The price is read before the level rises, since it belongs to the next level: with prices of
    // 100 and 250, the first purchase costs 100.
    _resourcesSystem->Find(eResource::MONEY)->Spend(improvement.Model().Price());
    improvement.LevelUp();
    _zonesSystem->Find(zoneId)->Refresh();
}

void ImprovementsHack::Describe(Type<ImprovementsHack>& type) {
    type.Field<&ImprovementsHack::improvementId>("improvementId");
    type.Field<&ImprovementsHack::zoneId>("zoneId");
    type.Operation<&ImprovementsHack::LevelUp>("LevelUp");
    type.Inject<&ImprovementsHack::_improvementsUseCases>();
    type.Inject<&ImprovementsHack::_improvementsSystem>();
}

void ImprovementsHack::LevelUp() {
    ImprovementsUseCases& useCases = *_improvementsUseCases;
    // The use case refuses silently, so the check is made here too in order to log the refusal.
    if (useCases.CanLevelUp(zoneId, improvementId))
        useCases.LevelUp(zoneId, improvementId);
    else
        Log::Error("#ZONES# Cannot level up improvement {}", improvementId);
}

std::vector<std::string> ImprovementsHack::GetImprovementsIds() const {
    std::vector<std::string> ids;
    for (const auto& improvement : _improvementsSystem->Improvements())
        ids.push_back(improvement->Model().id);
    return ids;
}

} // namespace Velkaro::Kelm
