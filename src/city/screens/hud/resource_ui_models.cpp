#include "city/screens/hud/resource_ui_models.h"

#include "city/screens/kit/color_library.h"
#include "city/simulation/generation/resources_generation_system.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/prosperity/prosperity_system.h"
#include "city/simulation/prosperity/prosperity_use_cases.h"
#include "engine/reflect/type.h"
#include "kernel/format/prettifier_service.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"

namespace Velkaro::Kelm {
namespace {

std::string ToShort(double value) {
    return Core::PrettifierService::ToShortNumber(value, 2);
}

float Share(double part, double whole) {
    return whole == 0 ? 0 : static_cast<float>(part / whole);
}

} // namespace

ResourceWidgetUIModel::ResourceWidgetUIModel(Ref<Prototype::IResourceController> resourceController, bool mustShowDelta)
    : _resourceController(std::move(resourceController)), _mustShowDelta(mustShowDelta) {}

eResource ResourceWidgetUIModel::Resource() const {
    return ResourcesUtils::ToResource(_resourceController->Resource());
}

std::string ResourceWidgetUIModel::ValueLabel() const {
    const std::string amount = ToShort(std::max(0.0, LandedAmount()));
    if (!_mustShowDelta)
        return amount;
    const double delta = ResourcesGenerationSystem::Instance()->GetTotalDelta(Resource());
    return fmt::format("{} <size=80%>({})</color></size>", amount, ColorLibrary::Get().ToColoredNumber(delta));
}

float ResourceWidgetUIModel::SliderValue() const {
    return Share(LandedAmount(), _resourceController->MaxAmount());
}

double ResourceWidgetUIModel::LandedAmount() const {
    return _resourceController->Amount() - Prototype::ValueCacheSystem::Instance()->GetValue(EnumName(Resource()));
}

std::string PopulationResourceWidgetUIModel::ValueLabel() const {
    const PopulationSystem& population = *PopulationSystem::Instance();
    return ToShort(population.CurrentPopulation()) + " / " + ToShort(population.MaxPopulation());
}

float PopulationResourceWidgetUIModel::SliderValue() const {
    const PopulationSystem& population = *PopulationSystem::Instance();
    return Clamp01(Share(population.CurrentPopulation(), population.MaxPopulation()));
}

std::string ProsperityResourceWidgetUIModel::ValueLabel() const {
    const ProsperitySystem& prosperity = *ProsperitySystem::Instance();
    const double floor = prosperity.ProsperityFloor();
    return fmt::format("{}/<size=80%>{}</size>", ToShort(prosperity.CurrentProsperity() - floor),
                       ToShort(prosperity.RequiredProsperityForNextLevel() - floor));
}

float ProsperityResourceWidgetUIModel::SliderValue() const {
    const ProsperitySystem& prosperity = *ProsperitySystem::Instance();
    const double floor = prosperity.ProsperityFloor();
    const double required = prosperity.RequiredProsperityForNextLevel();
    return required <= 0 ? 0 : Share(prosperity.CurrentProsperity() - floor, required - floor);
}

bool ProsperityResourceWidgetUIModel::CanClaim() const {
    return ProsperityUseCases::Instance()->CanClaimProsperityRewards();
}

std::string ProsperityResourceWidgetUIModel::CurrentLevelLabel() const {
    return ToShort(ProsperitySystem::Instance()->Level());
}

void ResourcesUIService::Describe(Type<ResourcesUIService>& type) {
    type.Inject<&ResourcesUIService::_resourcesSystem>();
}

std::shared_ptr<IResourceWidgetUIModel> ResourcesUIService::GetResourceWidgetUIModel(eResource resource,
                                                                                     bool showDelta) const {
    switch (resource) {
    case eResource::NONE: return nullptr;
    case eResource::POPULATION: return std::make_shared<PopulationResourceWidgetUIModel>();
    case eResource::PROSPERITY: return std::make_shared<ProsperityResourceWidgetUIModel>();
    default: return std::make_shared<ResourceWidgetUIModel>(_resourcesSystem->Find(resource), showDelta);
    }
}

void UISystemInstaller::InstallBindings(Container& container) {
    container.Bind<ResourcesUIService>().As<IResourcesUIService>();
}

} // namespace Velkaro::Kelm
