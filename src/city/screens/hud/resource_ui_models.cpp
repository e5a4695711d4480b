/*
 * Turns live city values into the text and slider fraction of each resource readout. The service
 * picks a model by resource and lets the container create it, so that the injected systems are
 * filled in; the installer binds that service to its interface. Models store no amounts, so a
 * widget only has to ask again after a change.
 */
#include "city/screens/hud/resource_ui_models.h"

#include "city/screens/kit/color_library.h"
#include "city/simulation/generation/resources_generation_system.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/prosperity/prosperity_system.h"
#include "city/simulation/prosperity/prosperity_use_cases.h"
#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "kernel/format/prettifier_service.h"
#include "modules/resources/resources_system.h"
#include "modules/rewards/value_cache_system.h"

namespace Velkaro::Kelm {
namespace {

std::string ToShort(double value) {
    return Core::PrettifierService::ToShortNumber(value, 2);
}

// Guards against division by zero but does not clamp: 30 of 120 gives 0.25, and 150 of 120 gives
// 1.25.
float Share(double part, double whole) {
    return whole == 0 ? 0 : static_cast<float>(part / whole);
}

} // namespace

ResourceWidgetUIModel::ResourceWidgetUIModel(Ref<Prototype::IResourceController> resourceController, bool mustShowDelta)
    : _resourceController(std::move(resourceController)), _mustShowDelta(mustShowDelta) {}

void ResourceWidgetUIModel::Describe(Type<ResourceWidgetUIModel>& type) {
    type.Inject<&ResourceWidgetUIModel::_resourcesGenerationSystem>();
    type.Inject<&ResourceWidgetUIModel::_valueCacheSystem>();
}

eResource ResourceWidgetUIModel::Resource() const {
    return ResourcesUtils::ToResource(_resourceController->Resource());
}

std::string ResourceWidgetUIModel::ValueLabel() const {
    // The label never goes below zero. With 50 held and 80 cached the landed amount is -30, and
    // the text shows 0.
    const std::string amount = ToShort(std::max(0.0, LandedAmount()));
    if (!_mustShowDelta)
        return amount;
    const double delta = _resourcesGenerationSystem->GetTotalDelta(Resource());
    return fmt::format("{} <size=80%>({})</color></size>", amount, ColorLibrary::Get().ToColoredNumber(delta));
}

float ResourceWidgetUIModel::SliderValue() const {
    return Share(LandedAmount(), _resourceController->MaxAmount());
}

// Holds back what is cached under the resource's enum name: with 500 held and 120 cached, 380 has
// landed. Whatever fills the cache must use that same name as its key, or the amount would not be
// held back.
double ResourceWidgetUIModel::LandedAmount() const {
    return _resourceController->Amount() - _valueCacheSystem->GetValue(EnumName(Resource()));
}

void PopulationResourceWidgetUIModel::Describe(Type<PopulationResourceWidgetUIModel>& type) {
    type.Inject<&PopulationResourceWidgetUIModel::_populationSystem>();
}

std::string PopulationResourceWidgetUIModel::ValueLabel() const {
    const PopulationSystem& population = *_populationSystem;
    return ToShort(population.CurrentPopulation()) + " / " + ToShort(population.MaxPopulation());
}

// More inhabitants than room is cut to a full slider, so 120 of 100 gives 1 and not 1.2. No room
// at all gives 0.
float PopulationResourceWidgetUIModel::SliderValue() const {
    const PopulationSystem& population = *_populationSystem;
    return Clamp01(Share(population.CurrentPopulation(), population.MaxPopulation()));
}

void ProsperityResourceWidgetUIModel::Describe(Type<ProsperityResourceWidgetUIModel>& type) {
    type.Inject<&ProsperityResourceWidgetUIModel::_prosperitySystem>();
    type.Inject<&ProsperityResourceWidgetUIModel::_prosperityUseCases>();
}

// Both numbers count from the floor of the current level. With a floor of 100, a prosperity of 130
// and 200 required, the text reads 30 out of 100.
std::string ProsperityResourceWidgetUIModel::ValueLabel() const {
    const ProsperitySystem& prosperity = *_prosperitySystem;
    const double floor = prosperity.ProsperityFloor();
    return fmt::format("{}/<size=80%>{}</size>", ToShort(prosperity.CurrentProsperity() - floor),
                       ToShort(prosperity.RequiredProsperityForNextLevel() - floor));
}

float ProsperityResourceWidgetUIModel::SliderValue() const {
    const ProsperitySystem& prosperity = *_prosperitySystem;
    const double floor = prosperity.ProsperityFloor();
    const double required = prosperity.RequiredProsperityForNextLevel();
    // With the same numbers the slider stands at 30 / 100 = 0.3. A requirement of zero or less
    // gives 0 at once, and one equal to the floor gives 0 through Share().
    return required <= 0 ? 0 : Share(prosperity.CurrentProsperity() - floor, required - floor);
}

bool ProsperityResourceWidgetUIModel::CanClaim() const {
    return _prosperityUseCases->CanClaimProsperityRewards();
}

std::string ProsperityResourceWidgetUIModel::CurrentLevelLabel() const {
    return ToShort(_prosperitySystem->Level());
}

void ResourcesUIService::Describe(Type<ResourcesUIService>& type) {
    type.Inject<&ResourcesUIService::_resourcesSystem>();
    type.Inject<&ResourcesUIService::_container>();
}

// Each call creates a new model, so callers do not share one. The delta flag reaches only the
// general model; the population and prosperity cases drop it.
std::shared_ptr<IResourceWidgetUIModel> ResourcesUIService::GetResourceWidgetUIModel(eResource resource,
                                                                                     bool showDelta) const {
    switch (resource) {
    case eResource::NONE: return nullptr;
    case eResource::POPULATION: return _container->Create<PopulationResourceWidgetUIModel>();
    case eResource::PROSPERITY: return _container->Create<ProsperityResourceWidgetUIModel>();
    // The controller and the flag are the constructor's arguments; the generation and cache
    // systems come by injection.
    default: return _container->Create<ResourceWidgetUIModel>(_resourcesSystem->Find(resource), showDelta);
    }
}

void UISystemInstaller::InstallBindings(Container& container) {
    // Users such as HeaderWidget inject the interface, so the implementation can be replaced here
    // alone.
    container.Bind<ResourcesUIService>().As<IResourcesUIService>();
}

} // namespace Velkaro::Kelm
