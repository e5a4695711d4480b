/*
 * Serves the game's tuning values as typed reads over a map of raw text. `Initialize` fills the
 * map from the repository, which collects the models of the injected table; until then every id
 * reads as missing. Parsing happens anew at each read.
 */
#include "modules/globals/globals.h"

#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace Velkaro::Prototype {

void GlobalStaticModel::Describe(Type<GlobalStaticModel>& type) {
    type.Field<&GlobalStaticModel::id>("id");
    type.Field<&GlobalStaticModel::value>("value");
}

void GlobalsRepository::Describe(Type<GlobalsRepository>& type) {
    type.Inject<&GlobalsRepository::_gameStaticModel>();
}

std::vector<std::shared_ptr<const IGlobalStaticModel>> GlobalsRepository::GetStaticModels() const {
    std::vector<std::shared_ptr<const IGlobalStaticModel>> models;
    // Empty entries are left out here because `Initialize` dereferences each model it gets.
    for (const auto& [id, model] : _gameStaticModel->Globals())
        if (model)
            models.push_back(model);
    return models;
}

void GlobalsSystem::Describe(Type<GlobalsSystem>& type) {
    type.Inject<&GlobalsSystem::_repository>();
}

int GlobalsSystem::GetInt(std::string_view id) const {
    return TryParseInt(Raw(id)).value_or(0);
}

float GlobalsSystem::GetFloat(std::string_view id) const {
    const std::string_view text = Raw(id);
    // Text that is no number falls back to 0 before the division, so it still reads as 0.
    if (Strings::Contains(text, "%"))
        return TryParseFloat(Strings::Replace(text, "%", "")).value_or(0) / 100;
    return TryParseFloat(text).value_or(0);
}

std::optional<std::vector<std::string>> GlobalsSystem::GetStringArray(std::string_view id) const {
    // Looks in the map itself, as `Raw` gives the same empty text for a missing id and an empty
    // value. Here the first gives no list and the second an empty one.
    const auto found = _rawValues.find(id);
    if (found == _rawValues.end())
        return std::nullopt;
    return found->second.empty() ? std::vector<std::string>() : Strings::Split(found->second, ',');
}

bool GlobalsSystem::GetBool(std::string_view id) const {
    return TryParseBool(Raw(id)).value_or(false);
}

void GlobalsSystem::Initialize() {
    for (const auto& model : _repository->GetStaticModels())
        _rawValues[model->Id()] = model->Value();
}

// The view points into the map's own string, so it must not be kept beyond the next `Initialize`
// or `Dispose`.
std::string_view GlobalsSystem::Raw(std::string_view id) const {
    const auto found = _rawValues.find(id);
    return found == _rawValues.end() ? std::string_view() : found->second;
}

void GlobalsModuleInstaller::InstallBindings(Container& container) {
    container.Bind<GlobalsSystem>().As<IGlobalsSystem>();
    container.Bind<GlobalsRepository>().As<IGlobalsRepository>();
}

} // namespace Velkaro::Prototype
